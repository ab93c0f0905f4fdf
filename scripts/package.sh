#!/usr/bin/env bash
# Builds the Debian package as the README's "Installing" section does,
# checks what it holds and depends on, and has lintian check it against
# Debian's policy (any error fails). Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-deb}

bash scripts/install-deps.sh
# Debian's places: the program with the games, the sound module in the
# architecture's library folder (one under /usr/lib itself would have the
# package run ldconfig for a module no program links).
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_LIBDIR="lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" >/dev/null
cmake --build "$BUILD"
(cd "$BUILD" && cpack >/dev/null)

version=$(sed -n 's/^project(ZonkoFlarq VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$BUILD/zonkoflarq_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "package.sh: $deb was not made" >&2; exit 1; }

fail() {
  echo "package.sh: $*" >&2
  exit 1
}
depends=$(dpkg-deb --field "$deb" Depends)
for needed in fonts-liberation fonts-dejavu-core libqt6widgets6 libpulse0 libmpg123-0; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -q qt6-wayland <<<"$(dpkg-deb --field "$deb" Recommends)" || fail "qt6-wayland is not recommended"
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/games/zonkoflarq ./usr/share/applications/org.zonkoflarq.ZonkoFlarq.desktop \
  ./usr/share/metainfo/org.zonkoflarq.ZonkoFlarq.metainfo.xml ./usr/share/zonkoflarq/music/ \
  ./usr/share/doc/zonkoflarq/copyright ./usr/share/doc/zonkoflarq/changelog.gz \
  ./usr/share/man/man6/zonkoflarq.6.gz; do
  grep -q " $path" <<<"$contents" || fail "$path is not in the package"
done
grep -q "/zonkoflarq/zonkoflarq_sound.so$" <<<"$contents" || fail "the sound module is not in the package"

# An error fails the build; warnings are printed for a reader (there are
# none today).
lintian --fail-on error "$deb" >&2 || fail "lintian finds errors in $deb"

echo "$deb"
