#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: once in a Release build
# with the web page and its browser tests, once more with AddressSanitizer and
# UndefinedBehaviorSanitizer.
#   WELLEN_SANITIZER=0     leaves out the second build (the bare systems of scripts/test-fresh.sh,
#                          which prove the install; CI runs it once, on this system)
#   WELLEN_SANITIZER=only  the second build alone (CI runs it beside the bare systems' tests)
#   WELLEN_SOAK_INPUTS=N   the soak tests' number of random inputs (each has its own default)
#   WELLEN_RETRY=1         a test that fails is run once more, its first failure printed (the
#                          bare systems of CI, whose browsers share two cores with two others)
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
jobs=$(nproc)

retry=()
[ "${WELLEN_RETRY:-0}" = 1 ] && retry=(--repeat until-pass:2)

if [ "${WELLEN_SANITIZER:-1}" != only ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DWELLEN_BUILD_TESTS=ON -DWELLEN_BUILD_BENCH=ON \
    -DWELLEN_WERROR=ON -DWELLEN_REQUIRE_ALL_TESTS=ON
  cmake --build build -j "$jobs"
  scripts/build-web.sh
  ctest --test-dir build --output-on-failure -j "$jobs" "${retry[@]}"
fi

[ "${WELLEN_SANITIZER:-1}" = 0 ] && exit 0
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWELLEN_WERROR=ON \
  -DWELLEN_SANITIZE=ON -DWELLEN_BUILD_BENCH=OFF -DWELLEN_REQUIRE_ALL_TESTS=ON
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" "${retry[@]}"
