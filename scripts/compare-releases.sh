#!/usr/bin/env bash
# Compares two releases file by file (scripts/release.sh's folders, built in other clones, at
# other times): the same files, each the same bytes. Where one differs, diffoscope shows how,
# where it is installed (scripts/install-deps.sh release).
#   scripts/compare-releases.sh DIR_A DIR_B
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: scripts/compare-releases.sh DIR_A DIR_B" >&2; exit 2; }
sums() { (cd "$1" && find . -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum); }
a=$(sums "$1") b=$(sums "$2")
if [ "$a" = "$b" ]; then
  echo "compare-releases: the same $(wc -l <<<"$a") files, byte for byte:"
  echo "$a"
  exit 0
fi
echo "compare-releases: the releases differ (< $1, > $2):"
diff <(echo "$a") <(echo "$b")
for f in $(diff <(echo "$a") <(echo "$b") | sed -n 's/^[<>] [0-9a-f]*  //p' | LC_ALL=C sort -u); do
  [ -f "$1/$f" ] && [ -f "$2/$f" ] || continue
  if command -v diffoscope >/dev/null 2>&1; then
    timeout 300 diffoscope --max-report-size 200000 "$1/$f" "$2/$f" | head -n 200
  else
    cmp "$1/$f" "$2/$f" | head -n 5
  fi
done
exit 1
