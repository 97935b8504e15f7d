#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opening the question card at factor 3 on a 3840 x 2160 screen with openbox, against a plain Qt
# popup of the card's size, first without a compositor, then with picom, in one run.
#   bash bench/card_bench.sh [build folder] [--rounds N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
if [[ $# -gt 0 && $1 != --* ]]; then build=$(realpath -m "$1"); shift; fi
cmake --build "$build" --target card_bench card_game card_reference >/dev/null
source "$root/tests/smoke/desktop.sh"
cp -r "$root/sample/." "$work/"
export HOME="$work"
own_desktop 3840x2160
programs=("$build/bench/card/card_game" "$build/bench/card/card_reference")
"$build/bench/card/card_bench" --label "no compositor" --folder "$work" "${programs[@]}" "$@"
picom --config /dev/null --backend xrender </dev/null >"$work/picom.log" 2>&1 & helpers+=($!)
sleep 1
"$build/bench/card/card_bench" --label "picom" --folder "$work" "${programs[@]}" "$@"
