#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# launcher_fullscreen.sh LAUNCHER XCLOSE SAMPLE WIDTH HEIGHT [--on-its-own]: on an X server of its
# own with openbox, `tarvelin-start --full-screen` starts the game in a copy of the sample folder;
# expects the game's main window to cover the whole screen, in the full-screen state, with no
# frame; closes it as a user would and expects exit code 0 from the launcher. With --on-its-own,
# plain `tarvelin-start` on a screen too small for the framed game, which is to go full screen
# all the same and say why.
set -euo pipefail
export LC_ALL=C.UTF-8
launcher=$1 xclose=$2 sample=$3 width=$4 height=$5 own=${6:-}
options=(--full-screen)
[[ $own == --on-its-own ]] && options=()
source "$(dirname "$0")/desktop.sh"
launcher_game "$sample"

own_desktop "${width}x${height}"

"$launcher" "${options[@]}" "$work/game" >"$work/launcher.log" 2>&1 & pid=$!
window="" geometry=""
for _ in $(seq 300); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Тарвелин"/ {print $1; exit}' || true)
  if [[ -n "$window" ]]; then
    geometry=$(xwininfo -id "$window" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
      /Width:/{w=$2} /Height:/{h=$2} /Map State:/{m=$3} END{print w "x" h "+" x "+" y, m}')
    [[ $geometry == "${width}x${height}+0+0 IsViewable" ]] && break
  fi
  sleep 0.1
done
state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null || true)
extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
echo "game window $geometry; $state; frame ${extents:-none}"
status=0
[[ $geometry == "${width}x${height}+0+0 IsViewable" ]] || { echo "the game does not cover the screen"; status=5; }
[[ $state == *_NET_WM_STATE_FULLSCREEN* ]] || { echo "not in the full-screen state"; status=5; }
[[ -z $extents || $extents == "0 0 0 0" ]] || { echo "a frame round the full-screen window"; status=5; }
if [[ $own == --on-its-own ]] && ! grep -q "игра откроется во весь экран: её окно не поместилось бы" "$work/launcher.log"; then
  echo "not told why the game goes full screen"; cat "$work/launcher.log"; status=5
fi
"$xclose" "Тарвелин" 30 || status=3
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "launcher still running"; kill "$pid"; exit 4; fi
wait "$pid" && code=0 || code=$?
echo "launcher exit code $code"
((code == 0)) || { cat "$work/launcher.log"; status=$code; }
exit "$status"
