#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# launcher.sh LAUNCHER XCLOSE SAMPLE WIDTH HEIGHT: on an X server of its own (Xvfb, WIDTH x HEIGHT)
# with openbox, starts the game through the launcher in a copy of the sample folder; expects the
# game's main window, frame and all, inside the screen and as large as one scale factor for the
# screen allows; closes it as a user would and expects the game's exit code 0 from the launcher.
set -euo pipefail
# The X tools print and match the window's Russian title only in a UTF-8 locale.
export LC_ALL=C.UTF-8
launcher=$1 xclose=$2 sample=$3 width=$4 height=$5
source "$(dirname "$0")/desktop.sh"
launcher_game "$sample"

own_desktop "${width}x${height}"

"$launcher" "$work/game" >"$work/launcher.log" 2>&1 & pid=$!
window=""
for _ in $(seq 300); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Тарвелин"/ {print $1; exit}' || true)
  if [[ -n "$window" ]] && xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "="; then break; fi
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no game window"; cat "$work/launcher.log"; kill "$pid"; exit 3; }
if ! xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "="; then
  echo "the window manager framed no game window in time; windows named Тарвелин:"
  xwininfo -root -tree | grep '"Тарвелин"' || true
  kill -0 "${helpers[1]}" 2>/dev/null && echo "openbox runs" || echo "openbox is gone"
  echo "--- openbox"; cat "$work/openbox.log"; echo "--- launcher"; cat "$work/launcher.log"
  kill "$pid"; exit 4
fi
sleep 0.5  # the window manager places the window once mapped

read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
info=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
w=$(awk '/Width:/ {print $2}' <<<"$info")
h=$(awk '/Height:/ {print $2}' <<<"$info")
echo "client ${w}x${h} at $x,$y; frame $left $right $top $bottom; screen ${width}x${height}"
status=0
if ((x - left < 0 || y - top < 0 || x + w + right > width || y + h + bottom > height)); then
  echo "the main window's frame runs off the screen"; status=5
fi
# One step (0.05) larger would not fit: the factor is as large as fits, within 0.75 to 3.
eval "$("$TARVELIN_LAYOUT_NUMBERS")"
if ! awk -v w="$w" -v h="$h" -v fw=$((left + right)) -v fh=$((top + bottom)) -v sw="$width" -v sh="$height" \
    -v mw="$main_width" -v mh="$main_height" 'BEGIN {
    f = w / mw; if (h / mh < f) f = h / mh
    if (fw < 16) fw = 16; if (fh < 39) fh = 39
    next_f = f + 0.05 + 0.01
    exit !(f >= 2.99 || mw * next_f + fw > sw || mh * next_f + fh > sh) }'; then
  echo "a larger factor would still fit"; status=6
fi

"$xclose" "Тарвелин" 30 || status=3
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "launcher still running"; kill "$pid"; exit 4; fi
wait "$pid" && code=0 || code=$?
echo "launcher exit code $code"
((code == 0)) || status=$code
exit "$status"
