#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# launcher_fits.sh LAUNCHER SAMPLE SCREEN CASE...: on an X server of that size with openbox, opens
# the launcher's window and its editor at each desktop factor and expects each window wholly in
# the desktop's free area, at the factor the case expects. A SCREEN such as 1024x768-28 has a
# panel 28 pixels high along its bottom edge. A CASE is DESKTOP:EXPECTED, where DESKTOP is a
# factor given as QT_SCALE_FACTOR ("2") or a desktop's font resolution ("dpi192", as the
# desktop's settings give it, twice the usual 96 dots per inch), and EXPECTED the factor the
# launcher's windows must take: the desktop's where they fit at it, else a smaller one.
set -euo pipefail
export LC_ALL=C.UTF-8
launcher=$1 sample=$2 screen=$3
shift 3
source "$(dirname "$0")/desktop.sh"
launcher_game "$sample"
own_desktop "${screen%-*}"
screen_width=${screen%x*} screen_height=${screen#*x} panel=0
[[ $screen == *-* ]] && panel=${screen#*-} screen_height=${screen_height%-*}
# The free area: all of the screen, or all but the panel, which takes its room as a desktop's
# panel does (_NET_WM_STRUT); openbox then gives the rest as its work area.
area_left=0 area_top=0 area_width=$screen_width area_height=$screen_height
if ((panel)); then
  xmessage -geometry "${screen_width}x${panel}+0+$((screen_height - panel))" panel >/dev/null 2>&1 & helpers+=($!)
  for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"xmessage"/ {print $1; exit}' || true)
    [[ -n "$window" ]] && xprop -id "$window" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0, 0, 0, $panel" 2>/dev/null &&
      xprop -root _NET_WORKAREA | grep -q "= 0, 0, $screen_width, $((screen_height - panel))," && break
    sleep 0.1
  done
  read -r area_left area_top area_width area_height < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
  ((area_height == screen_height - panel)) || { echo "the panel took no room: $area_width x $area_height"; exit 3; }
fi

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
  if ((x < area_left || y < area_top || x + w > area_left + area_width || y + h > area_top + area_height)); then
    echo "  not wholly in the free area ${area_width}x${area_height}"; status=5
  fi
  # A few pixels either way: Qt rounds the scaled places of a window's layout one by one. Where
  # its size at the factor would leave no room for the frame (40 pixels will do), it must only
  # keep within the free area.
  local frame=40
  if (((want_w + frame <= area_width && (w < want_w - 3 || w > want_w + 3)) ||
       (want_h + frame <= area_height && (h < want_h - 3 || h > want_h + 3)))); then
    echo "  not at the expected factor"; status=5
  fi
}

# reported DESKTOP: a folder with one error, given at the desktop's factor, where the launcher
# takes a smaller one: the report it prints names that error and nothing of the launcher's own
# making anew (the fonts' stand-ins lost with the first application object would read as a
# missing Cyrillic face).
reported() {
  local variables=() pid
  xprop -root -remove RESOURCE_MANAGER 2>/dev/null || true
  [[ $1 == dpi* ]] && xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	${1#dpi}" || variables=(QT_SCALE_FACTOR="$1")
  (cd "$work" && exec env "${variables[@]}" "$launcher" "$work/broken") >"$work/report.log" 2>&1 & pid=$!
  for _ in $(seq 300); do grep -q "Игра не готова" "$work/report.log" && break; sleep 0.1; done
  # The report comes from the checker beside the game (tarvelin-start became the game), which
  # then opens the launcher's window: that window's process is stopped too, and its window gone,
  # before the next case looks for a window of that title.
  local window="" owner=""
  for _ in $(seq 300); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Тарвелин — подготовка и запуск игры"/ {print $1; exit}' || true)
    [[ -n "$window" ]] && owner=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | sed -n 's/.*= //p') && [[ -n "$owner" ]] && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
  [[ -n "$owner" ]] && kill "$owner" 2>/dev/null || true
  for _ in $(seq 300); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Тарвелин — подготовка и запуск игры"' || break
    sleep 0.1
  done
  local findings
  findings=$(grep -E "^(ОШИБКА|ПРЕДУПРЕЖДЕНИЕ)" "$work/report.log" || true)
  echo "report at $1: $(grep -c . <<<"$findings") finding(s)"
  if ! grep -q "im/priz.bmp" <<<"$findings" || (($(grep -c . <<<"$findings") != 1)); then
    echo "  not the folder's one error:"; cat "$work/report.log"; status=5
  fi
}

cp -r "$work/game" "$work/broken"
rm "$work/broken/im/priz.bmp"
for case in "$@"; do
  desktop=${case%:*} expected=${case#*:}
  check "$desktop" "$expected" window "Тарвелин — подготовка и запуск игры" 860 540
  check "$desktop" "$expected" editor "Тарвелин — редактор игры" 1010 730 --edit "$work/game"
  [[ $desktop == "$expected" ]] || reported "$desktop"
done
exit "$status"
