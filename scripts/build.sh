#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build.sh DIR [-DOPTION=VALUE...] [TARGET...]: configures DIR the first time and whenever options
# are given, then rebuilds only what changed: the given targets, or everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
options=() targets=()
for arg in "$@"; do
  if [[ "$arg" == -D* ]]; then options+=("$arg"); else targets+=(--target "$arg"); fi
done
# Options of our own make the folder no longer what a preset of the test command configured.
if [[ ! -f "$dir/CMakeCache.txt" ]] || ((${#options[@]})); then rm -f "$dir/.configured-by-preset"; fi
if [[ ! -f "$dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
elif ((${#options[@]})); then
  cmake -S "$root" -B "$dir" "${options[@]}" >/dev/null
fi
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" "${targets[@]}"
