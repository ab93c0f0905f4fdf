#!/usr/bin/env bash
# Builds the Debian package as the README's "Installing" section does, and
# checks what it holds and depends on. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-deb}

bash scripts/install-deps.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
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
for path in ./usr/bin/zonkoflarq ./usr/share/applications/org.zonkoflarq.ZonkoFlarq.desktop \
  ./usr/share/metainfo/org.zonkoflarq.ZonkoFlarq.metainfo.xml ./usr/share/zonkoflarq/music/; do
  grep -q " $path" <<<"$contents" || fail "$path is not in the package"
done
grep -q "/zonkoflarq/zonkoflarq_sound.so$" <<<"$contents" || fail "the sound module is not in the package"

echo "$deb"
