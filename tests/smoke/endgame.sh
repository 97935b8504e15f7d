#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# endgame.sh PROBE SAMPLE COMPOSITOR [PROBE OPTIONS...]: runs the end-of-game probe on an X server
# of its own (Xvfb) with openbox and the given compositor ("none", "picom" or "xcompmgr"), in a
# copy of the sample folder. The server picks a free display itself, so that several of these can
# run side by side.
set -euo pipefail
probe=$1 sample=$2 compositor=$3
shift 3
case "$compositor" in
  none | picom | xcompmgr) ;;
  *) echo "unknown compositor $compositor"; exit 64 ;;
esac
source "$(dirname "$0")/desktop.sh"
cp -r "$sample"/. "$work"/
cd "$work"
unset QT_QPA_PLATFORM
export HOME="$work"  # no desktop settings of the machine's user
# Under X the program loads system libraries built without frame pointers; only a full unwind
# gives the leak checker the function names that its suppressions match.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

own_desktop 1400x900
case "$compositor" in
  picom) picom --config /dev/null --backend xrender </dev/null >compositor.log 2>&1 & helpers+=($!) ;;
  xcompmgr) xcompmgr </dev/null >compositor.log 2>&1 & helpers+=($!) ;;
esac
expect=()
[[ $compositor == none ]] || expect=(--compositor)
code=0
timeout 60 "$probe" "${expect[@]}" "$@" </dev/null || code=$?
if ((code != 0)); then
  echo "--- openbox"; cat openbox.log
  [[ -f compositor.log ]] && { echo "--- $compositor"; cat compositor.log; }
fi
exit "$code"
