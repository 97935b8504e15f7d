#!/usr/bin/env bash
# Installs with apt-get whatever the build, the game and the tests need, skipping what is there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  qt6-translations-l10n  # the launcher's file dialogs in Russian
  libgtest-dev
  clang libclang-rt-14-dev  # the fuzz targets
  fonts-dejavu-core fonts-paratype
  xvfb xauth libx11-dev libxcb1-dev libxdamage-dev
  openbox picom xcompmgr xdotool imagemagick x11-utils  # scripts/screenshots.sh and the screen checks
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
