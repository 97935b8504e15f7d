#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# launcher_errors.sh LAUNCHER XCLOSE SAMPLE: on an X server of its own with openbox, starts the
# game through the launcher in a copy of the sample folder with a picture missing; expects the
# report on stderr and the launcher's window on it, and none of the game's windows seen, although
# the game was started at once beside the check; closes the launcher's window as a user would and
# expects exit code 0, the game gone with it.
set -euo pipefail
export LC_ALL=C.UTF-8
launcher=$1 xclose=$2 sample=$3
title="Тарвелин — подготовка и запуск игры"
source "$(dirname "$0")/desktop.sh"
launcher_game "$sample"
rm "$work/game/im/kor.bmp"

own_desktop 1024x768

# Whether a window of the game (its main window is called Тарвелин) is mapped.
game_seen() {
  local window
  for window in $(xwininfo -root -tree 2>/dev/null | awk '/"Тарвелин": / {print $1}'); do
    xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable" && return 0
  done
  return 1
}

"$launcher" "$work/game" >"$work/launcher.log" 2>&1 & pid=$!
window=""
for _ in $(seq 300); do
  window=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$title\":" 'index($0, t) {print $1; exit}' || true)
  [[ -n "$window" ]] && xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable" && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no launcher window"; cat "$work/launcher.log"; kill "$pid" 2>/dev/null || true; exit 3; }
status=0
sleep 0.5  # time enough for a game that would show regardless
if game_seen; then echo "a window of the game is seen beside the report"; status=5; fi
grep -q "^ОШИБКА: im/kor.bmp: картинки нет" "$work/launcher.log" || { echo "no report on stderr"; cat "$work/launcher.log"; status=6; }
((status != 0)) || echo "launcher window $window on the report; no window of the game seen"
"$xclose" "$title" 30 || status=3
launcher_exit_code "$pid" || status=$?
exit "$status"
