#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every benchmark and runs them one after another; each prints its figures with the
# reference measured in the same run beside them, the ratio, and the aim where there is one.
#   bash bench/run.sh [build folder]        (default: build)
# What runs: every program listed in <build>/bench/benchmarks.list (written by bench/CMakeLists.txt
# from its tarvelin_add_benchmark calls), then every bench/*_bench.sh script with the build
# folder as its argument.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
bash "$root/scripts/setup.sh" tests
# The benchmarks are built with the tests, which the build folder may not have turned on yet.
bash "$root/scripts/build.sh" "$build" -DBUILD_TESTING=ON benchmarks

list="$build/bench/benchmarks.list"
[[ -f "$list" ]] || { echo "no $list: configure $build again" >&2; exit 1; }
status=0
# run NAME COMMAND...: one benchmark under its heading; a failing one does not stop the rest.
run() {
  local name=$1; shift
  echo
  echo "== $name"
  "$@" || { echo "!! $name failed" >&2; status=1; }
}
while IFS= read -r program; do
  if [[ -n "$program" ]]; then run "$(basename "$program")" "$program"; fi
done < "$list"
for script in "$root"/bench/*_bench.sh; do
  if [[ -e "$script" ]]; then run "$(basename "$script")" bash "$script" "$build"; fi
done
echo
echo "Lines with MISSES are figures outside their aim."
exit "$status"
