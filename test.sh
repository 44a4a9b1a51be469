#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: once in a Release build
# with the web page and its browser tests, once more with AddressSanitizer and
# UndefinedBehaviorSanitizer. The sanitizer build is compiled while the Release tests run (they
# mostly wait for browsers), its log in build-sanitize/build.log.
#   WELLEN_SANITIZER=0     leaves out the second build (the bare systems of scripts/test-fresh.sh,
#                          which prove the install)
#   WELLEN_SANITIZER=only  the second build alone
#   WELLEN_SOAK_INPUTS=N   the soak tests' number of random inputs (each has its own default)
#   WELLEN_RETRY=1         a test that fails is run once more, its first failure printed (the
#                          bare systems of CI, whose browsers share two cores with two others)
#   WELLEN_TEST_JOBS=N     tests run side by side (default: the number of cores)
#   WELLEN_BENCH=0         the benchmarks are not built (the bare systems of CI: they are built
#                          and measured on a developer's machine)
#   WELLEN_SKIP_TESTS=RE   the tests whose names match RE are left out (ctest -E; the bare Debian 12
#                          system of CI, whose browsers are those this machine tests in full)
#   WELLEN_WINDOWS=0       the Windows tool is not cross-built nor tested under wine (the bare
#                          systems of CI: this machine builds and tests it, and CI's release)
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
jobs=$(nproc)
test_jobs=${WELLEN_TEST_JOBS:-$jobs}

retry=()
[ "${WELLEN_RETRY:-0}" = 1 ] && retry=(--repeat until-pass:2)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
skip=()
[ -n "${WELLEN_SKIP_TESTS:-}" ] && skip=(-E "$WELLEN_SKIP_TESTS")
bench=ON
[ "${WELLEN_BENCH:-1}" = 0 ] && bench=OFF
windows=ON
[ "${WELLEN_WINDOWS:-1}" = 0 ] && windows=OFF

# The sanitizers find the same faults at -O1 (as their authors advise) with line tables for the
# stack traces: a quarter less compiling than -O2 with full debug information.
sanitize_build() {
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DWELLEN_WERROR=ON \
    -DWELLEN_SANITIZE=ON -DWELLEN_BUILD_BENCH=OFF -DWELLEN_REQUIRE_ALL_TESTS=ON
  cmake --build build-sanitize -j "$jobs"
}
sanitize_tests() {
  ctest --test-dir build-sanitize --output-on-failure -j "$test_jobs" "${retry[@]}" "${skip[@]}"
}

if [ "${WELLEN_SANITIZER:-1}" = only ]; then
  sanitize_build
  sanitize_tests
  exit 0
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DWELLEN_BUILD_TESTS=ON -DWELLEN_BUILD_BENCH=$bench \
  -DWELLEN_WERROR=ON -DWELLEN_REQUIRE_ALL_TESTS=ON -DWELLEN_WINDOWS_TESTS=$windows
cmake --build build -j "$jobs"
scripts/build-web.sh
[ "$windows" = ON ] && scripts/build-windows.sh --page build-web/wellen.html --out build-windows
echo "test.sh: the Release build and the page built after $SECONDS s"
sanitizing=
if [ "${WELLEN_SANITIZER:-1}" != 0 ]; then
  mkdir -p build-sanitize
  (sanitize_build && echo "$SECONDS" >build-sanitize/built-at) >build-sanitize/build.log 2>&1 &
  sanitizing=$!
fi
status=0
ctest --test-dir build --output-on-failure -j "$test_jobs" "${retry[@]}" "${skip[@]}" || status=$?
# Where the time went, for anyone making the run shorter.
echo "test.sh: the Release build's tests done after $SECONDS s"
if [ -n "$sanitizing" ]; then
  if ! wait "$sanitizing"; then
    tail -n 60 build-sanitize/build.log >&2
    echo "test.sh: the sanitizer build failed (build-sanitize/build.log)" >&2
    exit 1
  fi
  echo "test.sh: the sanitizer build was done after $(cat build-sanitize/built-at) s"
  sanitize_tests || status=1
fi
exit "$status"
