#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screens.sh GAME FITTING SAMPLE [OUT]: on each screen size a classroom may have, starts the real
# game under Xvfb with openbox at the factor the launcher chooses for that screen (FITTING prints
# it), and checks that the main window is shown at that factor's size with its whole frame on the
# screen, and drawn. With OUT, saves a screenshot of each screen there (screen-WIDTHxHEIGHT.png).
set -euo pipefail
source "$(dirname "$0")/xserver.sh"
# The X tools print and match the window's Russian title only in a UTF-8 locale.
export LC_ALL=C.UTF-8
exe=$(realpath "$1") fitting=$(realpath "$2") sample=$3 out=${4:-}
[[ -n $out ]] && mkdir -p "$out" && out=$(realpath "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$sample"/. "$work"/
cd "$work"
unset QT_QPA_PLATFORM TARVELIN_SCALE

eval "$("$TARVELIN_LAYOUT_NUMBERS")"
failed=0
for screen in 1024x768 1366x768 1920x1080 3840x2160; do
  width=${screen%x*} height=${screen#*x}
  factor=$("$fitting" "$width" "$height")
  expected=$(awk -v f="$factor" -v w="$main_width" -v h="$main_height" \
    'BEGIN { printf "%dx%d", int(w * f + 0.5), int(h * f + 0.5) }')
  if ! with_xserver "$screen" bash -euo pipefail -c '
    exe=$1 factor=$2 width=$3 height=$4 expected=$5 shot=$6
    # openbox runs its start-up command once it has wholly started up: a window mapped before may
    # stay unanswered by it (desktop.sh).
    up=$(mktemp -u)
    openbox --sm-disable --startup "touch $up" >/dev/null 2>&1 & wm=$!
    for _ in $(seq 200); do [[ -e $up ]] && break; sleep 0.05; done
    rm -f "$up"
    QT_SCALE_FACTOR=$factor "$exe" & pid=$!
    stop() { kill "$pid" "$wm" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
    trap stop EXIT
    id=""
    for _ in $(seq 300); do  # up to 30 s: a game started beside many others on a busy machine
      id=$(xdotool search --onlyvisible --name "^Тарвелин$" 2>/dev/null | head -n 1 || true)
      [[ -n $id ]] && break
      sleep 0.1
    done
    [[ -n $id ]] || { echo "no main window"; exit 1; }
    sleep 1  # the window manager frames and places it
    read -r left top client < <(xwininfo -id "$id" | awk "
      /Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width:/{w=\$2} /Height:/{h=\$2}
      END{print x, y, w \"x\" h}")
    l=0 r=0 t=0 b=0
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n "s/.*= //p" | tr -d ,)
    [[ -n $extents ]] && read -r l r t b <<<"$extents"
    cw=${client%x*} ch=${client#*x}
    frame="$((cw + l + r))x$((ch + t + b))+$((left - l))+$((top - t))"
    echo "screen ${width}x${height}, factor $factor: client $client (expected $expected), frame $frame"
    [[ $client == "$expected" ]] || { echo "the main window is not at the factor'"'"'s size"; exit 1; }
    # Drawn, not blank: the middle of the red score label (810, 514 at factor 1) is red.
    screen=$(mktemp --suffix=.png)
    import -window root "$screen"
    [[ -n $shot ]] && cp "$screen" "$shot"
    x=$(awk -v f="$factor" -v l="$left" "BEGIN { print l + int(810 * f) }")
    y=$(awk -v f="$factor" -v t="$top" "BEGIN { print t + int(514 * f) }")
    colour=$(convert "$screen" -format "%[pixel:p{$x,$y}]" info:)
    rm -f "$screen"
    [[ $colour == "red" || $colour == "srgb(255,0,0)" ]] || { echo "at $x, $y the red score shows $colour"; exit 1; }
    if (( left - l < 0 || top - t < 0 || left + cw + r > width || top + ch + b > height )); then
      echo "the main window is not wholly on the screen"; exit 1
    fi
  ' screens "$exe" "$factor" "$width" "$height" "$expected" "${out:+$out/screen-$screen.png}"; then
    failed=1
  fi
done
exit "$failed"
