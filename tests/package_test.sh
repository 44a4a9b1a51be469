#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks what it holds and needs.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/wellen_*_*.deb)
fail=0
# Exactly these files, nothing of the build or the tests.
expected="./usr/bin/wellen
./usr/bin/wellen-frame
./usr/share/applications/wellen.desktop
./usr/share/doc/wellen/changelog.gz
./usr/share/doc/wellen/copyright
./usr/share/icons/hicolor/256x256/apps/wellen.png
./usr/share/icons/hicolor/48x48/apps/wellen.png
./usr/share/icons/hicolor/scalable/apps/wellen.svg
./usr/share/man/man1/wellen-frame.1.gz
./usr/share/man/man1/wellen.1.gz"
files=$(dpkg-deb -c "$deb" | awk '$6 !~ /\/$/ {print $6}' | LC_ALL=C sort)
if [ "$files" != "$(LC_ALL=C sort <<<"$expected")" ]; then
  echo "package files differ from the expected ones:"
  diff <(LC_ALL=C sort <<<"$expected") <(echo "$files") || true
  fail=1
fi

# Debian 13 renamed libraries for 64-bit time (libqt6core6 became libqt6core6t64): either name
# counts, as dpkg-shlibdeps finds it on the building system.
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libqt6gui6 libqt6widgets6 libgif7 fonts-liberation2 qt6-translations-l10n; do
  grep -qE "(^|, )$d(t64)?( |,|$)" <<<"$depends" || { echo "Depends lacks $d: $depends"; fail=1; }
done

name=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/wellen.desktop \
  | sed -n 's/^Name=//p')
[ "$name" = "Wellen – Ausbreitung und Reflexion" ] || { echo "desktop entry name: $name"; fail=1; }

# One main category, so that menus list the program once.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/wellen.desktop >"$out/wellen.desktop"
# Hints count too: two main categories are only a hint.
validation=$(desktop-file-validate "$out/wellen.desktop" 2>&1) || fail=1
[ -z "$validation" ] || { echo "$validation"; fail=1; }

# The licence, in the machine-readable copyright file: the program's and that of the glyphs.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/wellen/copyright)
for line in "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
            "License: GPL-3+" "License: OFL-1.1"; do
  grep -qxF "$line" <<<"$copyright" || { echo "copyright lacks: $line"; fail=1; }
done

lintian --fail-on error "$deb" || fail=1
[ "$fail" -eq 0 ] && echo "package ok: $(basename "$deb")"
exit "$fail"
