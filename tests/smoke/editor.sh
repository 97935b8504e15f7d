#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# editor.sh LAUNCHER SAMPLE: on an X server of its own with openbox, `tarvelin-start --edit` on a
# copy of the sample folder shows the editor; what is typed into the field that has the focus (the
# first theme's title) and saved with Ctrl+S becomes line 1 of the question file, in
# Windows-1251 with CR LF, and the other lines stay as they were. Alt+F4 then closes the editor and
# the program ends.
set -euo pipefail
export LC_ALL=C.UTF-8
launcher=$1 sample=$2
source "$(dirname "$0")/desktop.sh"
launcher_game "$sample"

own_desktop 1024x768
# An English and a Russian keyboard, as a Russian teacher's: xdotool then finds every key on the
# keyboard map. (A letter not on it xdotool maps to a spare key for the moment, and a program slowed
# by the sanitizers reads the key after it has been mapped anew for the next letter.)
setxkbmap -layout us,ru

"$launcher" --edit "$work/game" >"$work/editor.log" 2>&1 & pid=$!
helpers+=("$pid")
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name "редактор игры" 2>/dev/null | head -n 1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no editor window"; cat "$work/editor.log"; exit 3; }
# Keys go to the window that has the focus when they are sent: wait until the window manager has
# given it to the editor.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
for _ in $(seq 100); do [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]] && break; sleep 0.1; done
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 "Растения"
xdotool key --clearmodifiers ctrl+s

expected=$(printf 'Растения\r\n' | iconv -f UTF-8 -t WINDOWS-1251 | od -An -tx1 | tr -d ' \n')
line1() { head -n 1 "$work/game/que/vopros.txt" | od -An -tx1 | tr -d ' \n'; }
# Under the sanitizers, with other tests beside it, the editor may take a while for each key.
for _ in $(seq 600); do [[ $(line1) == "$expected" ]] && break; sleep 0.1; done
status=0
if [[ $(line1) != "$expected" ]]; then
  echo "line 1 is not what was typed: $(line1), expected $expected"; status=5
fi
if ! cmp -s <(tail -n +2 "$work/game/que/vopros.txt") <(tail -n +2 "$sample/que/vopros.txt"); then
  echo "lines 2 to 31 changed"; status=6
fi
cmp -s "$work/game/que/vopros.txt.bak" "$sample/que/vopros.txt" || { echo "no backup of the old file"; status=7; }

xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 >/dev/null 2>&1 || true
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the editor did not close"; status=4; fi
cat "$work/editor.log"
exit "$status"
