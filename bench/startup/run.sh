#!/usr/bin/env bash
# Measures the game's start-up to first paint and its peak memory against a bare Qt window with
# one label, under a fresh Xvfb, in a copy of the sample game folder.
# bench/startup/run.sh [BUILD_DIR] [--runs N] [--settle MS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build
if [[ $# -gt 0 && $1 != --* ]]; then build=$(cd "$1" && pwd); shift; fi
cmake --build "$build" --target startup_bench startup_reference tarvelin >/dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$root/sample/." "$folder/"
xvfb-run -a -s "-screen 0 1400x900x24" \
  "$build/bench/startup/startup_bench" --folder "$folder" \
  "$build/windows/tarvelin" "$build/bench/startup/startup_reference" "$@"
