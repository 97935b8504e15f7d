#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the game in build-package/ (the prefix /usr, no tests) and prints
# its path. Install it with: sudo apt-get install ./build-package/tarvelin_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-package"
bash "$root/scripts/setup.sh" package
cd "$root"
# The preset "package" (CMakePresets.json): a release build for /usr without the tests.
cmake --preset package >/dev/null
cmake --build --preset package --parallel "${JOBS:-$(nproc)}"
cpack --preset package >/dev/null
ls "$dir"/tarvelin_*.deb
