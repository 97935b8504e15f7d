#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to first paint and peak memory of the game against a bare Qt window with one label,
# in alternating pairs under a fresh Xvfb, the game in a copy of the sample game folder.
#   bash bench/startup_bench.sh [build folder] [--runs N] [--settle MS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
if [[ $# -gt 0 && $1 != --* ]]; then build=$(realpath -m "$1"); shift; fi
cmake --build "$build" --target startup_bench startup_reference tarvelin >/dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$root/sample/." "$folder/"
xvfb-run -a -s "-screen 0 1400x900x24" \
  "$build/bench/startup/startup_bench" --folder "$folder" \
  "$build/windows/tarvelin" "$build/bench/startup/startup_reference" "$@"
