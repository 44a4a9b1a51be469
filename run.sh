#!/usr/bin/env bash
# Installs what building and running wellen needs (nothing of the tests), builds a Release and
# starts wellen.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
# A build folder that ./test.sh made keeps its tests; a new one is made without them.
# Compiled as ./test.sh compiles the program (warnings are errors there, and none are on the
# systems supported), so that the tests' build goes on from this one instead of starting again.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DWELLEN_BUILD_TESTS=OFF -DWELLEN_BUILD_BENCH=OFF \
    -DWELLEN_WERROR=ON
fi
cmake --build build -j "$(nproc)" --target wellen wellen-frame
program=build/apps/wellen/wellen
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display found; on a machine without a screen start it as: xvfb-run -s '-screen 0 1280x800x24' ./$program" >&2
  exit 1
fi
exec "$program" "$@"
