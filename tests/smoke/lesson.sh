#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lesson.sh PROBE SAMPLE WIDTHxHEIGHT [--full-screen] [--no-window-manager]: runs the lesson probe
# on an X server of its own at that size, under openbox unless told otherwise, in a copy of the
# sample folder.
set -euo pipefail
probe=$1 sample=$2 size=$3
shift 3
wm=yes args=()
for arg in "$@"; do
  if [[ $arg == --no-window-manager ]]; then wm=no; else args+=("$arg"); fi
done
source "$(dirname "$0")/desktop.sh"
cp -r "$sample"/. "$work"/
cd "$work"
unset QT_QPA_PLATFORM TARVELIN_SCALE TARVELIN_FULL_SCREEN QT_SCALE_FACTOR
export HOME="$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
own_desktop "$size"
if [[ $wm == no ]]; then
  # openbox may have ended by itself already: either way no window manager runs from here
  kill "${helpers[-1]}" 2>/dev/null || true; wait "${helpers[-1]}" 2>/dev/null || true
fi
code=0
timeout 90 "$probe" "${args[@]}" </dev/null || code=$?
((code == 0)) || { echo "--- openbox"; cat openbox.log 2>/dev/null || true; }
exit "$code"
