#!/usr/bin/env bash
# The Windows tool under wine against the Linux tool: the same options give the same PNG, SVG,
# CSV, worksheet and GIF files, byte for byte; a name with Umlauts is the name written; on a full
# disk the old file stays and nothing half is left; and the MSI installs the page, the tool and
# the Start-menu entry, and removes them again.
#   windows_tool_test.sh LINUX_TOOL WINDOWS_TOOL [MSI]
set -uo pipefail
linux=$(realpath "$1")
windows=$(realpath "$2")
msi=${3:+$(realpath "$3")}
work=$(mktemp -d)
cleanup() {
  [ -n "${full:-}" ] && umount "$full" 2>/dev/null
  WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1
  WINEPREFIX=$work/prefix wineserver -w >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=${WINE:-wine}
cd "$work" || exit 1
# The prefix made first, so that wine's server, which lives on, has none of its notes to print.
"$wine" wineboot --init >/dev/null 2>&1
fail=0
failed() { echo "FAILED: $*"; fail=1; }
win() { "$wine" "$windows" "$@"; }

# The cases: each writes its files under both tools, which are then compared file by file.
cases=(
  "fixed-31|--end fixed --t 31 --png f.png --svg f.svg --csv f.csv --print-svg p.svg --worksheet w.pdf"
  "free-run|--end free --gif r.gif --pause 100"
  "options|--state ende=fest&laenge=300&t=120 --nodes --lines --seconds --source-reflects --damping 5 --until 140 --gif o.gif --png o.png --csv o.csv"
  "boundary|--c2 8 --length 350 --t 35 --csv-sep ; --csv b.csv --print-svg b.svg"
  "over-time|--end free --at 400 --csv t.csv"
  "pulse-sheet|--end free --pulse --nodes --worksheet s.pdf --bw --print-svg s.svg"
  "series|--end fixed --t 36 --until 40 --png-series bild"
  "resonance|--end fixed --source-reflects --t 300 --resonance-svg r.svg --csv r.csv"
)
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  IFS=' ' read -r -a args <<<"${entry#*|}"
  mkdir -p "linux-$name" "windows-$name"
  (cd "linux-$name" && "$linux" "${args[@]}") || failed "$name: the Linux tool"
  (cd "windows-$name" && win "${args[@]}") || failed "$name: the Windows tool (exit $?)"
  files=$(cd "linux-$name" && ls)
  [ -n "$files" ] || failed "$name: no files"
  [ "$files" = "$(cd "windows-$name" && ls)" ] || failed "$name: other files: $(cd "windows-$name" && ls | tr '\n' ' ')"
  for f in $files; do
    cmp -s "linux-$name/$f" "windows-$name/$f" || failed "$name: $f differs"
  done
done

# Standard output holds the same bytes as the file: no CR before each LF.
cmp -s <("$linux" --end fixed --t 30 --csv -) <(win --end fixed --t 30 --csv -) \
  || failed "the CSV on standard output differs"
[ "$(win --version | tr -d '\r')" = "$("$linux" --version)" ] || failed "--version differs"

# Names beyond ASCII, as typed.
umlaut="Übergang-äöü-ß.png"
win --end fixed --t 25 --png "$umlaut" || failed "the Umlaut name: exit $?"
"$linux" --end fixed --t 25 --png linux-umlaut.png
cmp -s "$umlaut" linux-umlaut.png || failed "the Umlaut name: $(ls -- *.png | tr '\n' ' ')"

# A file is replaced whole: the new bytes, and no temporary left beside it.
mkdir replace && echo old >replace/f.csv
win --end free --t 20 --csv replace/f.csv || failed "replacing: exit $?"
cmp -s replace/f.csv <("$linux" --end free --t 20 --csv -) || failed "replacing: other bytes"
[ "$(ls -A replace)" = f.csv ] || failed "replacing left: $(ls -A replace | tr '\n' ' ')"

# The print picture's PNG needs Qt: refused, with exit status 2, and nothing written.
out=$(win --print-png p.png 2>&1)
status=$?
[ "$status" = 2 ] || failed "--print-png: exit $status"
grep -q -- '--print-svg' <<<"$out" || failed "--print-png: $out"
[ ! -e p.png ] || failed "--print-png wrote a file"

# A full disk: a small file system of its own (as root, or in a namespace of the user's own).
full=$work/full
mkdir "$full"
mounted=0
if [ "$(id -u)" -eq 0 ]; then
  mount -t tmpfs -o size=256k tmpfs "$full" && mounted=1
fi
if [ "$mounted" = 1 ]; then
  echo "the old picture" >"$full/run.gif"
  out=$(cd "$full" && win --end free --f 7 --c 13 --length 600 --until 400 --gif run.gif --png small.png 2>&1)
  status=$?
  [ "$status" = 1 ] || failed "full disk: exit $status ($out)"
  grep -q "No space left on device" <<<"$out" || failed "full disk: $out"
  [ "$(cat "$full/run.gif")" = "the old picture" ] || failed "full disk: the old file was not kept"
  [ "$(ls -A "$full")" = run.gif ] || failed "full disk left: $(ls -A "$full" | tr '\n' ' ')"
else
  failed "full disk: needs root to mount a small file system"
fi
umount "$full" 2>/dev/null
full=

# The MSI: the page, the tool and the Start-menu entry, all gone after removing it.
if [ -n "$msi" ]; then
  program="$WINEPREFIX/drive_c/Program Files/Wellen"
  "$wine" msiexec /i "$msi" /qn || failed "msiexec /i: exit $?"
  [ -f "$program/wellen.html" ] && [ -f "$program/wellen-frame.exe" ] \
    || failed "the MSI installed: $(ls "$program" 2>&1 | tr '\n' ' ')"
  cmp -s "$program/wellen-frame.exe" "$windows" \
    || [ "$("$wine" "$program/wellen-frame.exe" --version | tr -d '\r')" = "$("$linux" --version)" ] \
    || failed "the MSI's wellen-frame.exe is not this version"
  link=$(find "$WINEPREFIX/drive_c" -name 'Wellen – Ausbreitung und Reflexion.lnk' | head -n 1)
  [ -n "$link" ] || failed "the MSI made no Start-menu entry"
  [ -z "$link" ] || grep -aq 'wellen.html' "$link" || strings -el "$link" | grep -q 'wellen.html' \
    || failed "the Start-menu entry does not open the page"
  "$wine" msiexec /x "$msi" /qn || failed "msiexec /x: exit $?"
  [ ! -e "$program/wellen.html" ] || failed "the page stays after removing the MSI"
  [ -z "$link" ] || [ ! -e "$link" ] || failed "the Start-menu entry stays after removing the MSI"
fi

[ "$fail" = 0 ] && echo "windows tool ok: ${#cases[@]} cases the same as the Linux tool's"
exit "$fail"
