#!/usr/bin/env bash
# Every language's catalog has every text of the program, translated and confirmed: the texts
# are collected afresh from the sources (each T("...") and TC("...", "...")) and each data/po/*.po
# compared with them. Exit 77 (skipped) where the gettext tools are missing.
#   catalog_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
for tool in xgettext msgcmp; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "catalog_test: $tool (gettext) is not installed, so the catalogs are not checked (skipped)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$source_dir/scripts/update-po.sh" --pot "$work/wellen.pot"
count=$(grep -c '^msgid ' "$work/wellen.pot")
status=0
for po in "$source_dir"/data/po/*.po; do
  # Untranslated and fuzzy messages count as missing.
  if ! msgcmp "$po" "$work/wellen.pot"; then
    echo "catalog_test: $(basename "$po") lacks texts of the program; scripts/update-po.sh adds them"
    status=1
  fi
done
echo "catalog_test: $((count - 1)) texts in every catalog"
exit $status
