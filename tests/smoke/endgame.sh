#!/usr/bin/env bash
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
work=$(mktemp -d)
helpers=()
finish() {
  for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
cp -r "$sample"/. "$work"/
cd "$work"
unset QT_QPA_PLATFORM
export HOME="$work"  # no desktop settings of the machine's user
# Under X the program loads system libraries built without frame pointers; only a full unwind
# gives the leak checker the function names that its suppressions match.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>display </dev/null >xvfb.log 2>&1 & helpers+=($!)
for _ in $(seq 200); do [[ -s display ]] && break; sleep 0.05; done
[[ -s display ]] || { echo "Xvfb did not start"; cat xvfb.log; exit 3; }
export DISPLAY=":$(head -n1 display)"

openbox --sm-disable </dev/null >openbox.log 2>&1 & helpers+=($!)
for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done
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
