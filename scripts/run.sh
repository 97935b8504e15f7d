#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its launcher (and nothing else) and starts the sample game folder through
# the launcher, which checks the folder and picks the scale that fits the screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build" tarvelin tarvelin-start
exec "$root/build/launcher/tarvelin-start" "$root/sample"
