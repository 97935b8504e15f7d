#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to first paint and peak memory of the game against a bare Qt window with one label,
# then the launcher's path to the game's first paint against the game started directly, each in
# alternating pairs under a fresh Xvfb, the game in a copy of the sample game folder. The screen
# is one where the launcher chooses factor 1 for the game, the factor of the other runs.
#   bash bench/startup_bench.sh [build folder] [--runs N] [--settle MS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
if [[ $# -gt 0 && $1 != --* ]]; then build=$(realpath -m "$1"); shift; fi
cmake --build "$build" --target startup_bench startup_reference tarvelin tarvelin-start >/dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$root/sample/." "$folder/"
xvfb-run -a -s "-screen 0 1300x760x24" \
  "$build/bench/startup/startup_bench" --folder "$folder" \
  "$build/windows/tarvelin" "$build/bench/startup/startup_reference" "$build/launcher/tarvelin-start" "$@"
