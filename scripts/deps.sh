#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: asks apt only for what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins qt6-l10n-tools qt6-tools-dev
  libx11-dev libxcb1-dev libxtst-dev libxkbcommon-dev
  libxcb-ewmh-dev libxcb-keysyms1-dev libxcb-xtest0-dev libxcb-xkb-dev
  libjpeg-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox tint2 xdotool x11-utils x11-xkb-utils imagemagick dbus dbus-x11 xdg-utils desktop-file-utils
  fonts-dejavu-core clang libclang-rt-14-dev
  adwaita-icon-theme hicolor-icon-theme librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
  install -y --no-install-recommends "${missing[@]}"
