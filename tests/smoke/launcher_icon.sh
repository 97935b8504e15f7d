#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# launcher_icon.sh LAUNCHER XCLOSE SAMPLE: on an X server of its own with openbox, opens the
# launcher's window on a copy of the sample folder; expects the window to carry the program's icon
# (one size, 64 px, as the game's windows do); closes it as a user would and expects exit code 0.
set -euo pipefail
export LC_ALL=C.UTF-8
launcher=$1 xclose=$2 sample=$3
title="Тарвелин — подготовка и запуск игры"
source "$(dirname "$0")/desktop.sh"
launcher_game "$sample"

own_desktop 1024x768

# The window only: with no folder argument the launcher opens its window and starts nothing.
(cd "$work/game" && exec "$launcher") >"$work/launcher.log" 2>&1 & pid=$!
window=""
for _ in $(seq 300); do
  window=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$title\":" 'index($0, t) {print $1; exit}' || true)
  [[ -n "$window" ]] && xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q "=" && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no launcher window"; cat "$work/launcher.log"; kill "$pid" 2>/dev/null || true; exit 3; }
# _NET_WM_ICON is width, height, then width × height pixels, for each size in turn.
icon=$(xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ' | tr ',' '\n' || true)
count=$(grep -c . <<<"$icon" || true)
size=$(head -n2 <<<"$icon" | tr '\n' x)
echo "launcher window $window: icon ${size%x}, $count numbers"
status=0
[[ $size == 64x64x && $count -eq $((2 + 64 * 64)) ]] || { echo "not the program's icon in its one size"; status=5; }
"$xclose" "$title" 30 || status=3
launcher_exit_code "$pid" || status=$?
exit "$status"
