#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fuzz.sh TARGET [SECONDS]: runs one fuzz target (questions, bitmap, encoding or check) under ASan + UBSan, for
# SECONDS or, without it, until stopped with Ctrl-C. Inputs it finds are kept in
# build-fuzz/tests/fuzz/corpus/TARGET for the next run; a failing input is written to
# build-fuzz/tests/fuzz/artifacts/ and the run stops with the target's report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: fuzz.sh questions|bitmap|encoding|check [seconds]}
seconds=${2:-0}
bash "$root/scripts/setup.sh" tests
bash "$root/scripts/build.sh" "$root/build-fuzz" -DTARVELIN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
dir="$root/build-fuzz/tests/fuzz"
seeds=$target
[[ $target == check ]] && seeds=questions  # the check takes the question reader's inputs
mkdir -p "$dir/corpus/$target" "$dir/artifacts"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$dir/${target}_fuzz" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
  -artifact_prefix="$dir/artifacts/$target-" "$dir/corpus/$target" "$root/tests/fuzz/corpus/$seeds"
