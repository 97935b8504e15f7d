#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wm_starting.sh GAME XCLOSE SAMPLE WIDTHxHEIGHT COMPOSITOR [--full-screen]: the game started while
# openbox is still starting up, as a session that starts both at once may do: openbox is stopped
# in the middle of its start-up, the game asks for its main window meanwhile, then openbox goes on
# (with the compositor, "none", "picom" or "xcompmgr"). Expects the main window on the screen
# within a few seconds all the same (full screen: covering it, in the full-screen state), drawn,
# and the game to end with 0 once closed as a user would.
set -euo pipefail
export LC_ALL=C.UTF-8
game=$1 xclose=$2 sample=$3 size=$4 compositor=$5 full=${6:-}
width=${size%x*} height=${size#*x}
source "$(dirname "$0")/desktop.sh"
launcher_game "$sample"
cd "$work/game"
eval "$("$TARVELIN_LAYOUT_NUMBERS")"
own_desktop "$size" starting
openbox=${helpers[-1]}

if [[ $full == --full-screen ]]; then export TARVELIN_FULL_SCREEN=1; fi
"$game" >"$work/game.log" 2>&1 & pid=$!
helpers+=("$pid")
main_window() { xwininfo -root -tree 2>/dev/null | awk '/"Тарвелин"/ {print $1; exit}' || true; }
# Its main window is made just before it is asked to be mapped, in the same burst of requests.
window=""
for _ in $(seq 300); do window=$(main_window); [[ -n $window ]] && break; sleep 0.1; done
[[ -n $window ]] || { echo "the game made no main window"; cat "$work/game.log"; exit 1; }
sleep 0.5
if [[ $compositor != none ]]; then "$compositor" >/dev/null 2>&1 & helpers+=("$!"); fi
kill -CONT "$openbox"

expected="$main_width"x"$main_height"
[[ $full == --full-screen ]] && expected="${width}x${height}+0+0"
geometry=""
for _ in $(seq 100); do  # 10 s
  geometry=$(xwininfo -id "$window" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} /Map State:/{m=$3} END{print w "x" h "+" x "+" y, m}')
  [[ $geometry == *IsViewable ]] && { [[ $full != --full-screen || $geometry == "$expected IsViewable" ]] && break; }
  sleep 0.1
done
state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null || true)
echo "main window $geometry; $state"
status=0
[[ $geometry == *IsViewable ]] || { echo "the main window is not on the screen"; status=5; }
if [[ $full == --full-screen ]]; then
  [[ $geometry == "$expected IsViewable" ]] || { echo "it does not cover the screen ($expected)"; status=5; }
  [[ $state == *_NET_WM_STATE_FULLSCREEN* ]] || { echo "not in the full-screen state"; status=5; }
else
  [[ ${geometry%%+*} == "$expected" ]] || { echo "not at its layout's size ($expected)"; status=5; }
fi
# A blank screen has one colour; the game's board, buttons and texts have many. Mapped, the window
# is drawn within moments, later on a loaded machine: looked at until it is, for at most 10 s.
colours=0
for _ in $(seq 20); do
  sleep 0.5
  import -window root "$work/screen.png"
  colours=$(convert "$work/screen.png" -format %k info:)
  ((colours > 20)) && break
done
echo "the screen shows $colours colours"
((colours > 20)) || { echo "the screen is blank"; status=5; }
"$xclose" "Тарвелин" 30 || status=3
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the game still runs"; exit 4; fi
wait "$pid" && code=0 || code=$?
echo "game exit code $code"
((code == 0)) || { cat "$work/game.log"; status=$code; }
((status == 0)) || { echo "--- openbox"; cat "$work/openbox.log"; }
exit "$status"
