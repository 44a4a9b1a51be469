#!/usr/bin/env bash
# The code follows .clang-format as clang-format 19 reads it; other versions break some lines
# differently, so none of them decides. Exit 77 (skipped) where clang-format 19 is missing.
#   format_test.sh FILE...
set -euo pipefail
tool=$(command -v clang-format-19 || true)
if [ -z "$tool" ] && command -v clang-format >/dev/null 2>&1 \
   && clang-format --version | grep -q 'version 19\.'; then
  tool=$(command -v clang-format)
fi
if [ -z "$tool" ]; then
  echo "format_test: clang-format 19 is not installed, so the formatting is not checked (skipped)"
  exit 77
fi
"$tool" --dry-run --Werror "$@"
echo "format_test: $# files formatted as $("$tool" --version | sed 's/.*version //')"
