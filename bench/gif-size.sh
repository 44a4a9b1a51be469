#!/usr/bin/env bash
# The animations' sizes against gifsicle -O3's lossless optimization of the same animation:
#   bench/gif-size.sh [build/apps/wellen-frame/wellen-frame]
# gifsicle comes from Debian's archive (scripts/install-deps.sh bench); it is used only here.
set -euo pipefail
tool=${1:-build/apps/wellen-frame/wellen-frame}
command -v gifsicle >/dev/null || { echo "gif-size: gifsicle is missing (scripts/install-deps.sh bench)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-62s %10s %10s %6s\n' animation wellen 'gifsicle' ratio
while IFS= read -r args; do
  # shellcheck disable=SC2086 # the arguments are words
  "$tool" $args --gif "$work/a.gif"
  gifsicle -O3 "$work/a.gif" -o "$work/o.gif"
  own=$(stat -c %s "$work/a.gif")
  best=$(stat -c %s "$work/o.gif")
  awk -v a="$args" -v o="$own" -v b="$best" 'BEGIN { printf "%-62s %10d %10d %6.3f\n", a, o, b, o / b }'
done <<'LIST'
--end fixed
--end free --f 7 --c 13 --length 600 --until 400
--end infinite --until 60
--end fixed --pulse --nodes
--end free --lines --seconds --until 120
--end fixed --length 300 --source-reflects --damping 5 --until 300
LIST
