#!/usr/bin/env bash
# Makes a release in dist/: the page, the school's web copy, the Debian package, the Windows
# package (MSI and zip), the source archive, SHA256SUMS and the release notes, every file named
# with the version of the changelog's newest entry. Built twice, in other folders and at other
# times, each file is the same bytes: every time in them is the commit's (SOURCE_DATE_EPOCH).
#   scripts/release.sh [--out DIR] [--build DIR] [--page FILE] [--windows-tool FILE] [--only PARTS]
#   --out DIR    where the release goes (default dist/; it is made anew)
#   --build DIR  package the desktop programs of this configured and built Release folder (as
#                ./test.sh leaves build/) instead of building them afresh from the source archive
#   --page FILE  the page as built already (build-web/wellen.html) instead of building it
#   --windows-tool FILE  the Windows tool as built already (build-windows/apps/wellen-frame/
#                wellen-frame.exe) instead of cross-building it
#   --only PARTS a comma-separated choice of page,web,deb,windows,source (default: all)
# Without --build and --page everything is built from the source archive, unpacked in a
# temporary folder: what a release holds is what its source archive builds. Needs what
# scripts/install-deps.sh release installs.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

out=dist
build=
page=
windows_tool=
only=page,web,deb,windows,source
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out=$2; shift 2 ;;
    --build) build=$(realpath "$2"); shift 2 ;;
    --page) page=$(realpath "$2"); shift 2 ;;
    --windows-tool) windows_tool=$(realpath "$2"); shift 2 ;;
    --only) only=$2; shift 2 ;;
    *) echo "usage: scripts/release.sh [--out DIR] [--build DIR] [--page FILE] [--windows-tool FILE] [--only PARTS]" >&2
       exit 2 ;;
  esac
done
wants() { [[ ",$only," == *",$1,"* ]]; }

version=$(sed -n '1s/^wellen (\([0-9]*\.[0-9]*\.[0-9]*\)) .*/\1/p' data/changelog)
[ -n "$version" ] || { echo "release: data/changelog does not begin with a version" >&2; exit 1; }
# The commit's time, or in a source archive the time git archive wrote into it.
if git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  [ -z "$(git status --porcelain --untracked-files=no)" ] \
    || echo "release: the work tree has changes that are not committed; the source archive has only what is" >&2
else
  SOURCE_DATE_EPOCH=$(cat data/source-date)
fi
[[ "$SOURCE_DATE_EPOCH" =~ ^[0-9]+$ ]] || { echo "release: no time of the source: $SOURCE_DATE_EPOCH" >&2; exit 1; }
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
umask 022

rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
jobs=$(nproc)
name=wellen-$version

# A tar archive whose bytes depend only on the files' contents and kinds: names sorted, one
# time, no owner, the permissions of a checkout.
archive() { # DIR NAME OUT.tar.gz
  tar -C "$1" --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
    --numeric-owner --mode='a+rX,u+w,go-w' -cf - "$2" | gzip -9 -n >"$3"
}

# The source archive: the commit's files (with its time in data/source-date), or in a source
# archive's own tree its files, without what was built.
mkdir -p "$tmp/source"
if git rev-parse --git-dir >/dev/null 2>&1; then
  git archive --format=tar --prefix="$name/" HEAD | tar -xf - -C "$tmp/source"
else
  mkdir "$tmp/source/$name"
  tar -C "$top" --exclude='./build*' --exclude=./dist --exclude=node_modules -cf - . \
    | tar -xf - -C "$tmp/source/$name"
fi
source_tree=$tmp/source/$name
wants source && archive "$tmp/source" "$name" "$out/$name.tar.gz"

# The page, built from the source archive unless given.
if wants page || wants web || wants windows; then
  if [ -z "$page" ]; then
    echo "release: building the page"
    (cd "$source_tree" && scripts/build-web.sh >/dev/null)
    page=$source_tree/build-web/wellen.html
  fi
  grep -q "wellen $version" "$page" \
    || { echo "release: $page is not the page of version $version" >&2; exit 1; }
fi
wants page && cp "$page" "$out/$name.html"
if wants web; then
  node "$source_tree/src/frontend/web/web_copy.mjs" "$page" "$source_tree/data" "$version" \
    "$out/wellen-web-$version"
fi

# The Debian package, from the given build or a new one of the source archive.
if wants deb; then
  if [ -z "$build" ]; then
    echo "release: building the programs"
    cmake -S "$source_tree" -B "$tmp/build" -DCMAKE_BUILD_TYPE=Release -DWELLEN_BUILD_TESTS=OFF \
      -DWELLEN_BUILD_BENCH=OFF >/dev/null
    cmake --build "$tmp/build" -j "$jobs" >/dev/null
    build=$tmp/build
  fi
  grep -q "^CMAKE_PROJECT_VERSION:STATIC=$version$" "$build/CMakeCache.txt" \
    || { echo "release: $build is not a build of version $version" >&2; exit 1; }
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log" >&2; exit 1; }
  cp "$tmp"/deb/wellen_"$version"_amd64.deb "$out/"
fi

# The Windows package: wellen-frame.exe cross-built, the MSI and the zip around it and the page.
if wants windows; then
  echo "release: building the Windows package"
  "$source_tree/scripts/build-windows.sh" --page "$page" --out "$out" \
    ${windows_tool:+--tool "$windows_tool"} >/dev/null
fi

# The release notes: the changelog's newest entry.
awk 'NR > 1 && /^wellen \(/ {exit} {print}' data/changelog >"$out/$name-notes.txt"

(cd "$out" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | sort \
   | xargs -d '\n' sha256sum >SHA256SUMS)
if wants web; then
  (cd "$out" && find "wellen-web-$version" -type f | sort | xargs -d '\n' sha256sum >>SHA256SUMS)
fi
echo "release: $name in $out"
cat "$out/SHA256SUMS"
