#!/usr/bin/env bash
# Start-up as a user sees it: from starting the program to its window being on the screen, under
# Xvfb, best of five, for wellen and for a bare Qt Widgets window that also waits 150 ms.
#   bench/startup.sh [BUILD_DIR]     (a Release build; prints milliseconds and the ratio)
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=xcb

measure() {
  xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    best=999999
    for _ in 1 2 3 4 5; do
      start=$(date +%s%N)
      "$0" >/dev/null 2>&1 &
      pid=$!
      tries=0
      until xwininfo -name "Ausbreitung und Reflexion von Wellen" 2>/dev/null | grep -q IsViewable; do
        tries=$((tries + 1))
        [ $tries -lt 5000 ] || { echo "no window from $0" >&2; exit 1; }
        sleep 0.002
      done
      end=$(date +%s%N)
      kill $pid; wait $pid 2>/dev/null || true
      ms=$(( (end - start) / 1000000 ))
      [ $ms -lt $best ] && best=$ms
    done
    echo $best' "$1"
}

wellen=$(measure "$build/src/ui/wellen")
bare=$(measure "$build/bench/bare-window")
echo "wellen: $wellen ms, bare Qt window with a 150 ms wait: $bare ms, ratio $(awk "BEGIN {printf \"%.2f\", $wellen / $bare}")"
