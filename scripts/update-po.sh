#!/usr/bin/env bash
# Collects every text of the program (each T("...") and TC("context", "...") in the sources) into
# the catalogs' template, data/po/wellen.pot, and brings each language's catalog up to date with it:
# a new text is added untranslated, a changed one marked fuzzy, for the translator to fill in,
# one the program no longer has is dropped.
#   scripts/update-po.sh           the template and every data/po/*.po
#   scripts/update-po.sh --pot F   only writes the template to F (the catalog test)
set -euo pipefail
cd "$(dirname "$0")/.."
pot=data/po/wellen.pot
only_pot=0
if [ "${1:-}" = --pot ]; then
  pot=$2
  only_pot=1
fi
mapfile -t sources < <(find src apps \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --keyword=T --keyword=TC:1c,2 --add-comments=/ \
  --package-name=wellen --sort-by-file --add-location=file --no-wrap -o "$pot" "${sources[@]}"
[ "$only_pot" = 1 ] && exit 0
for po in data/po/*.po; do
  msgmerge --quiet --update --backup=none --add-location=file --no-wrap "$po" "$pot"
  # Texts the program no longer has go (the history keeps them).
  msgattrib --no-obsolete --no-wrap --add-location=file -o "$po" "$po"
done
