#!/usr/bin/env bash
# Runs the two commands as a newcomer would: in a bare Debian root made with debootstrap from
# this system's Debian archive, with the current commit cloned into it and nothing else
# installed. First ./run.sh, which must install nothing of the tests (no browser, Emscripten or
# valgrind) and start the program; then what ./test.sh installs; then ./test.sh in the same root.
#   scripts/test-fresh.sh [--session-bus] bookworm|trixie        (as root)
#   --session-bus   run ./test.sh inside a D-Bus session bus of its own, as on a desktop
# Environment:
#   WELLEN_FRESH_DIR    where roots, the cached bare root and the built pages go
#                       (default /var/tmp/wellen-fresh)
#   WELLEN_FRESH_KEEP=1 keep the root afterwards (unmounted) to look into it
#   WELLEN_FRESH_FULL=1 the full ./test.sh: the sanitizer build, the benchmarks and the soaks'
#                       full counts (by default the bare root proves the install: no sanitizer
#                       build or benchmarks, the soaks take WELLEN_SOAK_INPUTS, 2000 unless set,
#                       three tests run side by side, as they mostly wait for browsers,
#                       WELLEN_TEST_JOBS=3, and a test that fails runs once more, WELLEN_RETRY=1)
#   WELLEN_SKIP_TESTS   passed on to ./test.sh: the tests it names are left out
#   WELLEN_FRESH_RELEASE=1  after ./test.sh, the release's Debian package and source archive (and
#                       the page) as scripts/release.sh makes them from the root's build, into
#                       $WELLEN_FRESH_DIR/release/SUITE (CI compares them with this machine's)
#   WELLEN_FRESH_INSTALL_DEB=FILE  after ./test.sh, this Debian package (built elsewhere, as soon
#                       as it is there; up to 20 minutes) installed in the root with apt, and
#                       both programs started
# The built page is copied to $WELLEN_FRESH_DIR/pages/SUITE.html, so that pages built with each
# system's Emscripten can be compared (tests/web/pages-agree.mjs).
set -euo pipefail

session_bus=0
if [ "${1:-}" = --session-bus ]; then
  session_bus=1
  shift
fi
suite=${1:-}
case "$suite" in
  bookworm | trixie) ;;
  *) echo "usage: scripts/test-fresh.sh [--session-bus] bookworm|trixie" >&2; exit 2 ;;
esac
[ "$(id -u)" -eq 0 ] || { echo "test-fresh: needs root (debootstrap, chroot, mount)" >&2; exit 1; }
command -v debootstrap >/dev/null 2>&1 || "$(dirname "$0")/install-deps.sh" fresh

top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$top" rev-parse HEAD)
work=${WELLEN_FRESH_DIR:-/var/tmp/wellen-fresh}
mkdir -p "$work/cache" "$work/pages"
started=$SECONDS

root=$(mktemp -d "$work/$suite.XXXXXX")
chmod 755 "$root" # its / is read by the root's users too (apt's _apt, man)
rm -f "$work/pages/$suite.html"

mounted=()
cleanup() {
  local i still
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
  done
  # Never remove a root while anything is still mounted in it.
  still=$(awk -v r="$root/" 'index($2, r) == 1 {print $2}' /proc/self/mounts)
  if [ -n "$still" ]; then
    echo "test-fresh: still mounted, $root is left in place:" >&2
    echo "$still" >&2
  elif [ "${WELLEN_FRESH_KEEP:-0}" = 1 ]; then
    echo "test-fresh: root kept in $root"
  else
    rm -rf "$root"
  fi
}
trap cleanup EXIT

# The Windows tool is cross-built and tested under wine on the machine itself (and in CI's
# release): the roots prove the install of the program, the page and their tests.
env_in=(HOME=/root LANG=C.UTF-8 TERM=dumb PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        WELLEN_WINDOWS=0)
extra_cas=(/usr/local/share/ca-certificates/*.crt)
[ -e "${extra_cas[0]}" ] && env_in+=(NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt)
for v in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY CI; do
  [ -n "${!v:-}" ] && env_in+=("$v=${!v}")
done
in_root() { chroot "$root" /usr/bin/env -i "${env_in[@]}" "$@" </dev/null; }

# The configured archive and its security archive, from deb822 or one-line sources.
sources() {
  local deb822 oneline
  deb822=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  oneline=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true)
  { sed -n 's/^URIs:[[:space:]]*//p' <<<"$deb822" | tr ' ' '\n'
    sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p' <<<"$oneline"
  } | sed -n 's:/*$::; /^https\?:\/\//p' | awk '!seen[$0]++'
}
all_sources=$(sources)
mirror=$(sed -n '/\/debian$/{p;q}' <<<"$all_sources")
security=$(sed -n '/\/debian-security$/{p;q}' <<<"$all_sources")
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}

# A bare root, cached as a tarball for a week: apt brings it up to date anyway.
cached=$work/cache/$suite-minbase.tar
if [ -f "$cached" ] && [ -n "$(find "$cached" -mtime -7)" ]; then
  tar -xpf "$cached" -C "$root" --no-overwrite-dir
else
  echo "test-fresh: debootstrap $suite from $mirror"
  debootstrap --variant=minbase --include=git,ca-certificates "$suite" "$root" "$mirror" \
    >"$work/debootstrap-$suite.log" 2>&1 || { tail -n 30 "$work/debootstrap-$suite.log" >&2; exit 1; }
  tar -cpf "$cached.new" -C "$root" . && mv "$cached.new" "$cached"
fi

# Device nodes of its own, never the host's /dev.
for node in "null c 1 3" "zero c 1 5" "full c 1 7" "random c 1 8" "urandom c 1 9" "tty c 5 0"; do
  set -- $node
  [ -e "$root/dev/$1" ] || mknod -m 666 "$root/dev/$1" "$2" "$3" "$4"
done
mkdir -p "$root/dev/pts" "$root/dev/shm"
rm -f "$root/dev/ptmx"
ln -s pts/ptmx "$root/dev/ptmx"

{
  echo "deb $mirror $suite main"
  echo "deb $mirror $suite-updates main"
  echo "deb $security $suite-security main"
} >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# The host's extra certificate authorities (a proxy in front of the archives) are trusted there too.
if [ -e "${extra_cas[0]}" ]; then
  cp "${extra_cas[@]}" "$root/usr/local/share/ca-certificates/"
  chroot "$root" update-ca-certificates >/dev/null 2>&1
fi
# The root is thrown away afterwards: dpkg need not wait for every file to reach the disk
# (as Debian's own build roots do), which makes installing several times faster.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/wellen-throwaway-root"
# Proxy settings of apt, if the host has any.
grep -rhi 'Acquire::.*Proxy' /etc/apt/apt.conf /etc/apt/apt.conf.d 2>/dev/null \
  >"$root/etc/apt/apt.conf.d/90host-proxy" || rm -f "$root/etc/apt/apt.conf.d/90host-proxy"

git clone -q --no-local "$top" "$root/root/wellen"
git -C "$root/root/wellen" checkout -q "$commit"
root_made=$SECONDS

mount_in() { mount "$@"; mounted+=("${!#}"); }
mount_in -t proc proc "$root/proc"
mount_in -t sysfs sysfs "$root/sys"
mount_in -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
mount_in -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

status=0
# ./run.sh alone: the program is built and starts (on Qt's offscreen platform, there being no
# screen), and nothing of the tests was installed.
echo "test-fresh: ./run.sh in a bare $suite ($(cut -c1-12 <<<"$commit"))"
in_root QT_QPA_PLATFORM=offscreen bash -c '
  cd /root/wellen
  ./run.sh & pid=$!
  # run.sh becomes the program once it is built: give it two seconds, then end it.
  while kill -0 $pid 2>/dev/null; do
    if [ "$(cat /proc/$pid/comm 2>/dev/null)" = wellen ]; then
      sleep 2
      kill -0 $pid 2>/dev/null || break
      kill $pid; wait $pid 2>/dev/null; echo "test-fresh: the program started"; exit 0
    fi
    sleep 1
  done
  wait $pid; echo "test-fresh: ./run.sh ended (status $?) before the program ran" >&2; exit 1' \
  || status=$?
run_done=$SECONDS
# (dpkg-query fails for packages it has never seen: that is the answer wanted here.)
installed=$( (in_root dpkg-query -W -f='${Package} ${Status}\n' chromium firefox-esr emscripten \
  valgrind webkit2gtk-driver libgtest-dev 2>/dev/null || true) | awk '/install ok installed/ {print $1}')
if [ -n "$installed" ]; then
  echo "test-fresh: ./run.sh installed what only the tests need: $installed" >&2
  status=1
fi
# What ./test.sh installs first, by the same script.
if [ "$status" -eq 0 ]; then
  in_root bash -c 'cd /root/wellen && scripts/install-deps.sh test' || status=$?
fi
ran=$SECONDS

if [ "$status" -eq 0 ]; then
  if [ "${WELLEN_FRESH_FULL:-0}" != 1 ]; then
    env_in+=(WELLEN_SANITIZER=0 WELLEN_BENCH=0 "WELLEN_SOAK_INPUTS=${WELLEN_SOAK_INPUTS:-2000}"
             WELLEN_RETRY=1 "WELLEN_TEST_JOBS=${WELLEN_TEST_JOBS:-3}")
  fi
  [ -n "${WELLEN_SKIP_TESTS:-}" ] && env_in+=("WELLEN_SKIP_TESTS=$WELLEN_SKIP_TESTS")
  test_command=(./test.sh)
  if [ "$session_bus" = 1 ]; then
    # A session bus of its own, as a desktop has one; Debian's dbus-run-session ends it afterwards.
    in_root bash -c 'export DEBIAN_FRONTEND=noninteractive
      apt-get install -y -qq --no-install-recommends dbus-bin dbus-daemon >/dev/null' \
      || status=$?
    test_command=(dbus-run-session -- ./test.sh)
  fi
  if [ "$status" -eq 0 ]; then
    echo "test-fresh: ${test_command[*]} in the same $suite"
    in_root bash -c 'cd /root/wellen && "$@"' test "${test_command[@]}" || status=$?
  fi
fi
if [ "$status" -eq 0 ] && [ "${WELLEN_FRESH_RELEASE:-0}" = 1 ]; then
  rm -rf "$work/release/$suite"
  in_root bash -c 'cd /root/wellen && scripts/release.sh --only deb,page,source --build build \
    --page build-web/wellen.html --out /root/release >/dev/null' || status=$?
  mkdir -p "$work/release" && cp -r "$root/root/release" "$work/release/$suite" || status=1
fi
if [ "$status" -eq 0 ] && [ -n "${WELLEN_FRESH_INSTALL_DEB:-}" ]; then
  # (FILE.none says that it will not come.)
  waited=0
  while [ ! -f "$WELLEN_FRESH_INSTALL_DEB" ] && [ ! -e "$WELLEN_FRESH_INSTALL_DEB.none" ] \
        && [ "$waited" -lt 1200 ]; do
    sleep 5
    waited=$((waited + 5))
  done
  if cp "$WELLEN_FRESH_INSTALL_DEB" "$root/root/wellen.deb" 2>/dev/null; then
    echo "test-fresh: installing $(basename "$WELLEN_FRESH_INSTALL_DEB") in the $suite"
    in_root bash -c 'export DEBIAN_FRONTEND=noninteractive
      apt-get install -y -qq --no-install-recommends /root/wellen.deb >/dev/null \
        && /usr/bin/wellen-frame --version && QT_QPA_PLATFORM=offscreen /usr/bin/wellen --version \
        && /usr/bin/wellen-frame --end fixed --t 31 --png /tmp/installed.png && test -s /tmp/installed.png' \
      || { echo "test-fresh: the package did not install or run in the $suite" >&2; status=1; }
  else
    echo "test-fresh: no package $WELLEN_FRESH_INSTALL_DEB to install" >&2
    status=1
  fi
fi
tested=$SECONDS
[ -f "$root/root/wellen/build-web/wellen.html" ] \
  && cp "$root/root/wellen/build-web/wellen.html" "$work/pages/$suite.html"

verdict=passed
[ "$status" -eq 0 ] || verdict="FAILED (exit $status)"
echo "test-fresh: $suite $verdict in $((tested - started)) s" \
     "(bare root $((root_made - started)) s, ./run.sh $((run_done - root_made)) s," \
     "what ./test.sh installs $((ran - run_done)) s, ./test.sh $((tested - ran)) s)"
exit "$status"
