#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test: once as a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target for a bounded time (clang's libFuzzer, when
# clang is there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" tests
jobs=${JOBS:-$(nproc)}

bash "$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=ON
(cd "$root/build" && ctest --output-on-failure --parallel "$jobs")

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
bash "$root/scripts/build.sh" "$root/build-sanitize" -DTARVELIN_SANITIZE=ON -DBUILD_TESTING=ON
(cd "$root/build-sanitize" && ctest --output-on-failure --parallel "$jobs")

if command -v clang++ >/dev/null; then
  bash "$root/scripts/build.sh" "$root/build-fuzz" -DTARVELIN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
  (cd "$root/build-fuzz" && ctest --output-on-failure --parallel "$jobs" -L fuzz)
else
  echo "clang++ not found: fuzz targets skipped"
fi
