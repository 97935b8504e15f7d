#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshots.sh [GAME] [OUT]: plays one whole game of the sample folder under Xvfb with openbox,
# reaching every window with xdotool, starts it once more full screen, opens the launcher and the
# game editor on a folder with mistakes, and saves the pictures of the guide (docs/img/*.png). The
# launcher is looked for beside the game's build folder (build/launcher/tarvelin-start) unless
# LAUNCHER names it.
# Rerun it whenever the look of a window changes. GAME defaults to build/windows/tarvelin;
# XVFB_DISPLAY is the first display number tried (99). SCALE (1) and SCREEN (1366x768) show the game
# at another factor on another screen, for a look at it there (with an OUT other than docs/img).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$root/build/windows/tarvelin}")
launcher=$(realpath "${LAUNCHER:-$(dirname "$game")/../launcher/tarvelin-start}")
# Window sizes and click points, from the windows' layouts (built with the tests).
numbers=$(realpath "${LAYOUT_NUMBERS:-$(dirname "$game")/../tests/smoke/layout_numbers}")
out=$(realpath -m "${2:-$root/docs/img}")
mkdir -p "$out"
for tool in xvfb-run openbox xdotool import xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing (bash scripts/setup.sh tests)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/sample" "$work/game"
mkdir -p "$work/empty/im"  # a folder without que/: the game's most common message
# A folder with two mistakes for the launcher to find: a theme title too long, a picture missing.
cp -r "$root/sample" "$work/моя-игра"
rm "$work/моя-игра/im/priz.bmp"
iconv -f windows-1251 -t utf-8 "$root/sample/que/vopros.txt" | sed "1s/.*/Окружающий мир/" >"$work/моя-игра/que/vopros.txt"
mkdir -p "$work/config"

export GAME=$game LAUNCHER=$launcher NUMBERS=$numbers OUT=$out WORK=$work SCALE=${SCALE:-1} XDG_CONFIG_HOME=$work/config
unset QT_SCALE_FACTOR TARVELIN_SCALE QT_QPA_PLATFORM
xvfb-run -a -n "${XVFB_DISPLAY:-99}" -s "-screen 0 ${SCREEN:-1366x768}x24" bash -euo pipefail -c '
openbox >/dev/null 2>&1 & wm=$!
sleep 1
eval "$("$NUMBERS")"

# A length of the design at the scale of the game, and a window size of the design.
px() { awk -v v="$1" -v f="$SCALE" "BEGIN { printf \"%d\", int(v * f + 0.5) }"; }
size() { echo "$(px "$1")x$(px "$2")"; }
# The window ids of the game (process $1) that are on the screen now, one a line.
visible() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }
size_of() { xwininfo -id "$1" | awk "/Width:/{w=\$2} /Height:/{h=\$2} END{print w \"x\" h}"; }
# The first visible window of the game with the given client size, waiting up to $3 tenths of a second.
find_window() {
  local pid=$1 size=$2 tries=${3:-50}
  for _ in $(seq "$tries"); do
    for id in $(visible "$pid"); do [[ $(size_of "$id") == "$size" ]] && { echo "$id"; return 0; }; done
    sleep 0.1
  done
  return 1
}
# Saves the screen part covered by a window and its frame as $OUT/$2.png.
shot() {
  local id=$1 name=$2 left top width height l=0 r=0 t=0 b=0
  read -r left top width height < <(xwininfo -id "$id" | awk "
    /Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width:/{w=\$2} /Height:/{h=\$2}
    END{print x, y, w, h}")
  local extents
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n "s/.*= //p" | tr -d ,)
  [[ -n $extents ]] && read -r l r t b <<<"$extents"
  import -window root -crop "$((width + l + r))x$((height + t + b))+$((left - l))+$((top - t))" +repage "$OUT/$name.png"
  echo "saved $OUT/$name.png"
}
# Clicks a window at a point given in pixels of the design.
click() { xdotool mousemove --window "$1" "$(px "$2")" "$(px "$3")" click 1; sleep "${4:-0.25}"; }

cd "$WORK/game"
QT_SCALE_FACTOR=$SCALE "$GAME" & pid=$!
main=$(find_window "$pid" "$(size "$main_width" "$main_height")" 100)
sleep 0.5
shot "$main" main-start

red=("$red_x" "$red_y") green=("$green_x" "$green_y")

theme=1 level=1 hits=0 prize=0
close_question() {
  local q
  q=$(find_window "$pid" "$(size "$question_width" "$question_height")" 50)
  click "$q" "$done_x" "$done_y" 0.4   # ГОТОВО
}
for number in $(seq 100); do
  row=$(( (number - 1) / 10 + 1 )) column=$(( (number - 1) % 10 + 1 ))
  click "$main" "${cell_x[column]}" "${cell_y[row]}"
  if banner=$(find_window "$pid" "$(size "$banner_width" "$banner_height")" 3); then
    prize=1
    shot "$main" prize-banner
    question=$(find_window "$pid" "$(size "$question_width" "$question_height")" 60)
    sleep 0.5
    shot "$main" prize-question
    close_question
    (( hits + prize == 21 )) && break
    continue
  fi
  click "$main" "${question_x[level]}" "${question_y[theme]}"
  if question=$(find_window "$pid" "$(size "$question_width" "$question_height")" 5); then
    hits=$((hits + 1))
    if (( hits == 1 )); then sleep 1.2; shot "$main" question; fi
    close_question
    (( hits + prize == 21 )) && break
    # The host awards a point now and then, so the board shows a game in play.
    if (( hits % 3 == 0 )); then click "$main" "${red[@]}"; else click "$main" "${green[@]}"; fi
    level=$((level + 1)); (( level > 5 )) && { level=1; theme=$((theme + 1)); }
  fi
  (( number == 50 )) && shot "$main" main-playing
done
echo "hits: $hits, prize: $prize"
# Every target is open: the next point ends the game; its window comes about four seconds later.
click "$main" "${red[@]}"
end=$(find_window "$pid" "$(size "$gameover_width" "$gameover_height")" 80)
sleep 1
shot "$main" game-over
# Nothing of the window is seen from 4 to 7 s; the result shows from 7 to 10 s.
sleep 7
shot "$main" game-over-result
# Closed as the host would, with Alt+F4 through the window manager.
xdotool windowactivate --sync "$main" key alt+F4 || true
for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill "$pid" 2>/dev/null || true
wait "$pid" || true

# The game over the whole screen, as «Во весь экран» starts it for a projector.
cd "$WORK/game"
TARVELIN_FULL_SCREEN=1 "$GAME" & pid=$!
whole=$(xwininfo -root | awk "/Width:/{w=\$2} /Height:/{h=\$2} END{print w \"x\" h}")
if find_window "$pid" "$whole" 100 >/dev/null; then
  sleep 0.5
  import -window root "$OUT/main-full-screen.png"
  echo "saved $OUT/main-full-screen.png"
fi
kill "$pid"; wait "$pid" 2>/dev/null || true

# The message for a folder without que/vopros.txt.
cd "$WORK/empty"
QT_SCALE_FACTOR=$SCALE "$GAME" & pid=$!
sleep 2
for id in $(visible "$pid"); do
  [[ $(size_of "$id") == "$(size "$main_width" "$main_height")" ]] && continue
  shot "$id" message-no-questions
  break
done
kill "$pid"; wait "$pid" 2>/dev/null || true

# The launcher, started on the folder with mistakes, opens its window on the report.
# The first visible window whose title holds $1, waiting up to ten seconds; "" when none came.
titled() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [[ -n $id ]] && break
    sleep 0.1
  done
  sleep 1
  echo "$id"
}
"$LAUNCHER" "$WORK/моя-игра" >/dev/null 2>&1 & pid=$!
id=$(titled "подготовка")
[[ -n $id ]] && shot "$id" launcher
kill "$pid"; wait "$pid" 2>/dev/null || true

# The editor on the same folder: the focus in the first question, so that the card shows it; then
# the pictures.
"$LAUNCHER" --edit "$WORK/моя-игра" >/dev/null 2>&1 & pid=$!
id=$(titled "редактор игры")
if [[ -n $id ]]; then
  xdotool windowactivate --sync "$id" key Tab; sleep 0.5
  shot "$id" editor
  xdotool key ctrl+Tab; sleep 0.5
  shot "$id" editor-pictures
fi
kill "$pid"; wait "$pid" 2>/dev/null || true
kill "$wm"
'
