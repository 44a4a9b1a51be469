#!/usr/bin/env bash
# Start-up as a user sees it: from starting the program to its window being on the screen, under
# Xvfb, best of five, for wellen and for a bare Qt Widgets window that also waits 150 ms.
#   bench/startup.sh [BUILD_DIR]     (a Release build; prints milliseconds and the ratio)
# WELLEN=path/to/wellen measures another build of the program against the same yardstick.
set -euo pipefail
build=${1:-build}
wellen=${WELLEN:-$build/apps/wellen/wellen}
export QT_QPA_PLATFORM=xcb

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  best() {
    local b=999999 ms
    for _ in 1 2 3 4 5; do
      ms=$("$1" "$2" 2>/dev/null)
      [ "$ms" -lt "$b" ] && b=$ms
    done
    echo "$b"
  }
  w=$(best "$0" "$1")
  b=$(best "$0" "$2")
  echo "wellen: $w ms, bare Qt window with a 150 ms wait: $b ms, ratio $(awk "BEGIN {printf \"%.2f\", $w / $b}")"
' "$build/bench/startup-watch" "$wellen" "$build/bench/bare-window"
