#!/usr/bin/env bash
# Installs what is missing, builds a Release and starts wellen.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
program=build/apps/wellen/wellen
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; on a machine without a screen start it as: xvfb-run -s '-screen 0 1280x800x24' ./$program" >&2
  exit 1
fi
exec "$program" "$@"
