#!/usr/bin/env bash
# Makes the README's pictures anew from the program as it is: frames of the three end modes with
# wellen-frame, the window in a fixed-end run under xvfb-run, and the web page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh docs
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target wellen wellen-frame
mkdir -p docs

frame=build/apps/wellen-frame/wellen-frame
"$frame" --end infinite --t 25 --png docs/frame-unendlich.png
"$frame" --end fixed --t 31 --png docs/frame-festes-ende.png
"$frame" --end free --t 31 --png docs/frame-loses-ende.png
# The third eigenmode building up, and the boundary to a denser and to a thinner medium.
for t in 45 120 600; do
  "$frame" --end fixed --length 300 --source-reflects --damping 5 --t "$t" \
    --png "docs/eigenschwingung-$t.png"
done
"$frame" --c2 8 --length 350 --t 35 --png docs/uebergang-dichter.png
"$frame" --c2 40 --length 250 --t 30 --nodes --png docs/uebergang-duenner.png
# The particles at a fixed end (the marked one at an antinode, those at the nodes still), and the
# longitudinal wave at a fixed and at a free end.
"$frame" --end fixed --t 35 --nodes --particles --marked 350 --png docs/teilchen-festes-ende.png
"$frame" --end fixed --t 35 --longitudinal --particles --png docs/longitudinal-festes-ende.png
"$frame" --end free --t 38 --longitudinal --particles --png docs/longitudinal-loses-ende.png
# A picture for print and the worksheet's two pages (rasterized by poppler).
"$frame" --end fixed --t 35 --bw --print-png docs/druckbild-festes-ende.png --width 1300
"$frame" --end fixed --t 35 --worksheet /tmp/wellen-arbeitsblatt.pdf
pdftoppm -r 60 -png /tmp/wellen-arbeitsblatt.pdf docs/arbeitsblatt
"$frame" --end fixed --intro-worksheet /tmp/wellen-arbeitsblatt-einstieg.pdf
pdftoppm -r 60 -png /tmp/wellen-arbeitsblatt-einstieg.pdf docs/arbeitsblatt-einstieg

# The window: no window manager, so it sits at (0, 0) and the controls are at their layout places.
# Pick "festes Ende", start the run and take the picture after 31 frames of 150 ms.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  build/apps/wellen/wellen 2>/dev/null &
  for _ in $(seq 50); do xwininfo -root -tree | grep -q "Ausbreitung und Reflexion" && break; sleep 0.2; done
  sleep 0.5
  xdotool mousemove 460 107 click 1
  sleep 0.3
  xdotool mousemove 677 78 click 1
  sleep 4.8
  import -window root -crop 780x548+0+0 +repage docs/fenster-festes-ende.png
  kill %1'
# The web page in headless Chromium.
scripts/build-web.sh >/dev/null
node scripts/web-picture.mjs docs/web-seite.png
echo "pictures written to docs/"
