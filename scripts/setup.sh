#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# setup.sh [package|tests]: installs with apt-get what building and playing the game needs,
# skipping what is there; with "package", also what building the Debian package needs; with
# "tests", also what the tests, the fuzz targets, the benchmarks, the tools, the screenshots and
# the package need.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  libpulse-dev  # the sound module asks the sound server for the desktop's default output
  libxcb1-dev libxcb-randr0-dev  # the launcher asks the X server for the screen's free area
  libxcb-shm0-dev  # the question card hands its picture to the X server through shared memory
  qt6-translations-l10n  # the launcher's file dialogs in Russian
  fonts-dejavu-core fonts-paratype
  libfontconfig-dev  # the fonts' stand-ins are told to fontconfig
  libuchardet-dev  # the launcher's check tells the question file's encoding with it
)
package=(dpkg-dev file)
tests=(
  libgtest-dev zlib1g-dev
  clang libclang-rt-14-dev  # the fuzz targets
  xvfb xauth libx11-dev libxcb1-dev libxdamage-dev libxtst-dev
  desktop-file-utils groff-base librsvg2-bin
  openbox picom xcompmgr xdotool imagemagick x11-utils  # scripts/screenshots.sh and the screen checks
  pulseaudio pulseaudio-utils  # a sound server of the tests' own, whose output they record
  x11-xkb-utils  # the editor's smoke test types on a Russian keyboard
  lintian  # the package test judges the package as Debian does
  jq  # the test command reads the presets' build folders
  fontconfig  # the fonts' test compares the program's font configuration with fc-match's
  dbus-daemon  # a session bus of the tests' own (dbus-run-session)
)
case "${1:-}" in
  "") ;;
  package) packages+=("${package[@]}") ;;
  tests) packages+=("${package[@]}" "${tests[@]}") ;;
  *) echo "usage: setup.sh [package|tests]" >&2; exit 2 ;;
esac

# One question to dpkg for all of them (one each took most of a second).
declare -A installed=()
while IFS=$'\t' read -r status name qualified; do
  if [[ $status == "install ok installed" ]]; then installed[$name]=1 installed[$qualified]=1; fi
done < <(dpkg-query -W -f='${Status}\t${Package}\t${binary:Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [[ -n ${installed[$p]:-} ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
fi
