#!/usr/bin/env bash
# The README's list of layers is CMake's link graph: every target of ours and the targets of ours
# it links directly, no more and no less.
#   layers_test.sh SOURCE_DIR
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake -S "$source" -B "$scratch" -DWELLEN_BUILD_TESTS=OFF -DWELLEN_BUILD_BENCH=OFF \
  --graphviz="$scratch/links.dot" >"$scratch/configure.log" 2>&1 \
  || { cat "$scratch/configure.log"; exit 1; }
ours='^(wellen[-_a-z]*|make_glyphs)$'
# Edges are written "a -> b" in a comment after each edge; Qt's generated resource library is
# part of wellen_qt.
graph=$(sed -n 's|.*// \(.*\) -> \(.*\)$|\1 \2|p' "$scratch/links.dot" \
  | awk -v ours="$ours" '$1 ~ ours && $2 ~ ours && $2 !~ /_resources_/ {print $1 " -> " $2}' \
  | LC_ALL=C sort)
targets=$(sed -n -E 's/.*\[ label = "([^"]*)", shape = (egg|octagon) \];/\1/p' "$scratch/links.dot" \
  | grep -E "$ours" | grep -v '_resources_' | LC_ALL=C sort)

block=$(sed -n '/^<!-- layers -->$/,/^<!-- \/layers -->$/p' "$source/README.md" | grep -v '^<!--\|^```')
[ -n "$block" ] || { echo "README.md has no <!-- layers --> block"; exit 1; }
readme=$(awk '{for (i = 3; i <= NF; i++) print $1 " -> " $i}' <<<"$block" | LC_ALL=C sort)
named=$(awk '{print $1}' <<<"$block" | LC_ALL=C sort)

fail=0
if [ "$graph" != "$readme" ]; then
  echo "the README's layers differ from the link graph (< README, > CMake):"
  diff <(echo "$readme") <(echo "$graph") || true
  fail=1
fi
if [ "$targets" != "$named" ]; then
  echo "the README's layers name other targets than the build has (< README, > CMake):"
  diff <(echo "$named") <(echo "$targets") || true
  fail=1
fi
[ "$fail" -eq 0 ] && echo "layers ok: $(wc -l <<<"$graph") links among $(wc -l <<<"$targets") targets"
exit "$fail"
