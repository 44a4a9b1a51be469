#!/usr/bin/env bash
# A fast check before a commit, in well under a minute once built: the format, the lint of the
# JavaScript, and the tests that need no toolkit (model, picture, values, form, the tool's
# options). ./test.sh runs everything.
#   scripts/check.sh            (after ./test.sh or a build in build/)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d build ] || { echo "check: no build folder; run ./test.sh (or cmake -S . -B build) first" >&2; exit 1; }
cmake --build build -j "$(nproc)" --target model_test picture_test values_test form_test \
  form_soak_test options_test >/dev/null
tests/format_test.sh $(git ls-files 'src/*.cpp' 'src/*.h' 'apps/*.cpp' 'apps/*.h' 'tools/*.cpp' \
  'tests/*.cpp' 'tests/*.h' 'bench/*.cpp')
if [ -x tests/web/node_modules/.bin/eslint ]; then
  tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs && echo "lint: ok"
else
  echo "check: ESLint is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
WELLEN_SOAK_INPUTS=20000 ctest --test-dir build -R '^(model|picture|values|form|form_soak|options)_test$' \
  -j "$(nproc)" --output-on-failure
