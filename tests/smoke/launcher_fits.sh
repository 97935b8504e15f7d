#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# launcher_fits.sh LAUNCHER SAMPLE SCREEN CASE...: on an X server of that size with openbox, opens
# the launcher's window and its editor at each desktop factor and expects each window wholly on
# the screen, at the factor the case expects. A CASE is DESKTOP:EXPECTED, where DESKTOP is a
# factor given as QT_SCALE_FACTOR ("2") or a desktop's font resolution ("dpi192", as the
# desktop's settings give it, twice the usual 96 dots per inch), and EXPECTED the factor the
# launcher's windows must take: the desktop's where they fit at it, else a smaller one.
set -euo pipefail
export LC_ALL=C.UTF-8
launcher=$1 sample=$2 screen=$3
shift 3
source "$(dirname "$0")/desktop.sh"
launcher_game "$sample"
own_desktop "$screen"
screen_width=${screen%x*} screen_height=${screen#*x}

# window_geometry TITLE_START: "X Y WIDTH HEIGHT" of the first top-level window whose title starts so.
window_geometry() {
  local window
  window=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$1" 'index($0, t) {print $1; exit}' || true)
  [[ -n "$window" ]] || return 1
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

status=0
# check DESKTOP EXPECTED NAME TITLE DESIGN_WIDTH DESIGN_HEIGHT ARGUMENTS...
check() {
  local desktop=$1 expected=$2 name=$3 title=$4 width=$5 height=$6 geometry="" pid
  shift 6
  xprop -root -remove RESOURCE_MANAGER 2>/dev/null || true
  local variables=()
  if [[ $desktop == dpi* ]]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	${desktop#dpi}"
  else
    variables=(QT_SCALE_FACTOR="$desktop")
  fi
  (cd "$work/game" && exec env "${variables[@]}" "$launcher" "$@") >"$work/launcher.log" 2>&1 & pid=$!
  # Until the window manager has placed it: the same place and size twice in a row.
  local previous=""
  for _ in $(seq 300); do
    geometry=$(window_geometry "$title" || true)
    [[ -n "$geometry" && "$geometry" == "$previous" ]] && break
    previous=$geometry
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
  if [[ -z "$geometry" ]]; then echo "$name at $desktop: no window"; cat "$work/launcher.log"; status=3; return; fi
  read -r x y w h <<<"$geometry"
  local want_w want_h
  want_w=$(awk -v d="$width" -v f="$expected" 'BEGIN {printf "%d", d * f + 0.5}')
  want_h=$(awk -v d="$height" -v f="$expected" 'BEGIN {printf "%d", d * f + 0.5}')
  echo "$name at $desktop on $screen: ${w}x${h} at $x,$y (expected ${want_w}x${want_h}, factor $expected)"
  if ((x < 0 || y < 0 || x + w > screen_width || y + h > screen_height)); then
    echo "  not wholly on the screen"; status=5
  fi
  # A few pixels either way: Qt rounds the scaled places of a window's layout one by one.
  if ((w < want_w - 3 || w > want_w + 3 || h < want_h - 3 || h > want_h + 3)); then
    echo "  not at the expected factor"; status=5
  fi
}

for case in "$@"; do
  desktop=${case%:*} expected=${case#*:}
  check "$desktop" "$expected" window "Тарвелин — подготовка и запуск игры" 860 540
  check "$desktop" "$expected" editor "Тарвелин — редактор игры" 1010 730 --edit "$work/game"
done
exit "$status"
