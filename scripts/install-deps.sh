#!/usr/bin/env bash
# Installs what wellen needs, and only what is missing, for one of these purposes:
#   scripts/install-deps.sh run     building and running the window and wellen-frame (./run.sh)
#   scripts/install-deps.sh test    also everything the tests need (./test.sh; the default)
#   scripts/install-deps.sh fresh   only what scripts/test-fresh.sh needs on this system (debootstrap:
#                                   the bare roots install the rest themselves)
#   scripts/install-deps.sh docs    also what scripts/make-pictures.sh needs
#   scripts/install-deps.sh bench   also what bench/gif-size.sh compares with (gifsicle)
#   scripts/install-deps.sh release also what scripts/release.sh needs and what CI's comparison
#                                   of two releases shows differences with (diffoscope)
# With WELLEN_WINDOWS=0 the tests leave out the Windows tool, and its cross compiler, wine and
# wixl are not installed (./test.sh in CI's bare roots).
set -euo pipefail

profile=${1:-test}
case "$profile" in
  run | test | fresh | docs | bench | release) ;;
  --fresh | --docs) profile=${profile#--} ;; # the older spelling
  *) echo "usage: scripts/install-deps.sh [run|test|fresh|docs|bench|release]" >&2; exit 2 ;;
esac

packages=(
  g++ cmake make              # compiler and build
  qt6-base-dev                # Qt 6 Core, Gui, Widgets and the platform plugins
  libgif-dev zlib1g-dev       # animated GIFs and PNG files
  fonts-liberation2           # Liberation Sans: the window font and the source of the picture's glyphs
  libfontconfig-dev           # the window starts reading the fonts early
  libqrcodegen-dev            # "Link teilen": the link as a QR code
  qt6-translations-l10n       # Qt's own German texts in file dialogs and message boxes
)
# Every purpose but building and running and the roots' debootstrap includes the tests'.
for_tests=1
case "$profile" in run | fresh) for_tests=0 ;; esac
if [ "$profile" = fresh ]; then
  packages=(debootstrap)
elif [ "$for_tests" = 1 ]; then
  packages+=(
    clang-format-19             # the code style check: one version decides
    gettext                     # the catalogs checked against the sources
    libgtest-dev libgmock-dev   # GoogleTest
    libbenchmark-dev            # Google Benchmark
    xvfb xauth x11-utils        # real-window tests: virtual X server, xvfb-run, xwininfo
    python3-pyatspi at-spi2-core dbus-daemon  # the window read over AT-SPI, on a bus of its own
    valgrind                    # memory check of the frame tool
    dpkg-dev lintian            # building and checking the Debian package
    desktop-file-utils          # checking its desktop entry
    emscripten                  # the browser build (scripts/build-web.sh)
    chromium                    # the browser tests, headless
    firefox-esr                 # the page's tests in Firefox (its own WebDriver BiDi)
    webkit2gtk-driver           # the page's tests in WebKit (WebKitWebDriver and its MiniBrowser)
    libfreetype-dev             # renders the glyphs when they are regenerated and checked
    librsvg2-bin                # rsvg-convert: the tests rasterize the SVG pictures
    poppler-utils               # pdftotext, pdftoppm, pdfinfo: the tests read the worksheets
    zbar-tools                  # zbarimg: the tests read the QR codes back
  )
  if [ "${WELLEN_WINDOWS:-1}" != 0 ] || [ "$profile" = release ]; then
    packages+=(
      g++-mingw-w64-x86-64-posix  # wellen-frame.exe, cross-built for Windows
      wixl zip                    # the Windows package: its MSI and its zip
      wine wine64                 # the Windows tool's and the MSI's tests
    )
  fi
fi
# scripts/make-pictures.sh also drives the window and takes screenshots.
case "$profile" in
  docs) packages+=(xdotool imagemagick) ;;
  bench) packages+=(gifsicle) ;;
  release) packages+=(diffoscope-minimal) ;;
esac

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: this system has no apt. Please install by hand: a C++20 compiler, CMake 3.25+," \
       "Qt 6 (Core, Gui, Widgets) with its translations, giflib, zlib, fontconfig, qrcodegen and the Liberation" \
       "Sans font; for the tests also GoogleTest, Google Benchmark, Xvfb with xauth and xwininfo," \
       "rsvg-convert (librsvg), poppler-utils, Emscripten, Node.js and the browsers." >&2
  exit 1
fi

# Node.js runs Emscripten and the browser tests (Debian 12's Node 18 and Debian 13's Node 20 both
# do); a machine that has its own Node keeps it.
if [ "$for_tests" = 1 ]; then
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# The browser tests' npm packages, exactly as locked.
web_tests() {
  [ "$for_tests" = 1 ] || return 0
  local dir
  dir="$(dirname "$0")/../tests/web"
  if [ ! -d "$dir/node_modules/playwright-core" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules" ]; then
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  web_tests
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
web_tests
