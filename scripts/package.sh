#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the game in build-package/ (the prefix /usr, no tests) and prints
# its path. Install it with: sudo apt-get install ./build-package/tarvelin_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-package"
bash "$root/scripts/setup.sh" package
bash "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/tarvelin_*.deb
