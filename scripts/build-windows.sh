#!/usr/bin/env bash
# Builds wellen-frame.exe for 64-bit Windows with Debian's MinGW-w64 (in build-windows/) and,
# with --page, the Windows package around it and the page: an MSI for a school's IT (wixl) and a
# zip for a teacher without administrator rights, both named with the version.
#   scripts/build-windows.sh [--page FILE --out DIR] [--tool FILE]
#   --tool FILE  package this wellen-frame.exe (as built already) instead of building it
# (after scripts/install-deps.sh release)
# The same sources give the same bytes: the program holds no time or build folder, and the
# package's times and identifiers come from SOURCE_DATE_EPOCH (default: the commit's time) and
# the version.
set -euo pipefail
cd "$(dirname "$0")/.."
page=
out=
tool=
while [ $# -gt 0 ]; do
  case "$1" in
    --page) page=$(realpath "$2"); shift 2 ;;
    --out) out=$(realpath "$2"); shift 2 ;;
    --tool) tool=$(realpath "$2"); shift 2 ;;
    *) echo "usage: scripts/build-windows.sh [--page FILE --out DIR] [--tool FILE]" >&2; exit 2 ;;
  esac
done

if [ -z "$tool" ]; then
  cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=windows/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DWELLEN_WERROR=ON >/dev/null
  cmake --build build-windows -j "$(nproc)"
  tool=build-windows/apps/wellen-frame/wellen-frame.exe
  echo "build-windows: $(stat -c %s "$tool") bytes in $tool"
fi
[ -n "$page" ] || exit 0
[ -n "$out" ] || { echo "build-windows: --page needs --out" >&2; exit 2; }

version=$(sed -n '1s/^wellen (\([0-9.]*\)) .*/\1/p' data/changelog)
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || cat data/source-date)
fi
export SOURCE_DATE_EPOCH TZ=UTC
# A GUID that is the same for the same words (a name-based one, as RFC 4122's version 5): each
# version's MSI has its own product and package codes, and building it again gives the same.
guid() {
  local h
  h=$(printf 'wellen windows package %s' "$1" | sha1sum | cut -c1-32)
  printf '%s-%s-5%s-%x%s-%s\n' "${h:0:8}" "${h:8:4}" "${h:13:3}" \
    $(((16#${h:16:1} & 3) | 8)) "${h:17:3}" "${h:20:12}"
}
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
folder=$staging/wellen-$version-windows
mkdir -p "$folder"
cp "$page" "$folder/wellen.html"
x86_64-w64-mingw32-strip -o "$folder/wellen-frame.exe" "$tool"
# Text files as Windows' editors expect them: CRLF.
sed "s/@VERSION@/$version/; s/\$/\r/" windows/LIESMICH.txt >"$folder/LIESMICH.txt"
sed 's/$/\r/' LICENSE >"$folder/LIZENZ.txt"
find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

# wixl takes the files' names relative to the folder it runs in.
msi=$out/wellen-$version.msi
(cd "$folder" && wixl --arch x64 -o "$msi" -D Version="$version" \
   -D ProductCode="$(guid "product $version")" -D PackageCode="$(guid "package $version")" \
   -D Page=wellen.html -D Tool=wellen-frame.exe -D Notes=LIESMICH.txt -D Licence=LIZENZ.txt \
   "$OLDPWD/windows/wellen.wxs")
node windows/msi_summary.mjs "$msi" "$(guid "package $version")" "$SOURCE_DATE_EPOCH"
# The zip: names in order, the one time, no extra fields (owners, Unix times).
rm -f "$out/wellen-$version-windows.zip"
(cd "$staging" && find "wellen-$version-windows" | LC_ALL=C sort \
   | zip -q -X -@ "$out/wellen-$version-windows.zip")
echo "build-windows: $out/wellen-$version.msi, $out/wellen-$version-windows.zip"
