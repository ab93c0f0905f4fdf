#!/usr/bin/env bash
# Installs every Debian 12 package the game, its tests and its tools need.
# Idempotent: does nothing when all packages are already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libmpg123-dev libpulse-dev libsdl2-dev
  pulseaudio pulseaudio-utils
  qt6-qpa-plugins
  fonts-liberation fonts-dejavu-core
  xvfb xauth imagemagick xdotool x11-utils libxdamage-dev
  openbox weston qt6-wayland
  at-spi2-core dbus-x11 python3-pyatspi
  desktop-file-utils appstream dpkg-dev file lintian
  clang libclang-rt-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
