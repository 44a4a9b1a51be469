#!/usr/bin/env bash
# Builds build-web/wellen.html: the whole program as one self-contained web page.
#   scripts/build-web.sh            (after scripts/install-deps.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emcc finds its JavaScript tools (acorn) only on Debian's module path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DWELLEN_WERROR=ON >/dev/null
cmake --build build-web -j "$(nproc)"
echo "build-web: $(stat -c %s build-web/wellen.html) bytes in build-web/wellen.html"
