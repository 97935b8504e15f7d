#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# nodisplay.sh GAME LAUNCHER SAMPLE: without any display (none named, or one that is not there),
# with Qt left to its default platform or told to use X11, both programs say so in one line under
# their own names (the launcher also when asked to start a game, framed or full screen) and end
# with exit code 1, in place of Qt's abort; the launcher's check, help and version need no display
# and work as always.
set -euo pipefail
export LC_ALL=C.UTF-8
game=$1 launcher=$2 sample=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game"
cp -r "$sample"/. "$work/game"/
mkdir "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
unset WAYLAND_DISPLAY TARVELIN_SCALE QT_SCALE_FACTOR
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A display number with no server behind it.
dead=:$((4000 + RANDOM % 1000))
while [[ -e /tmp/.X11-unix/X${dead#:} ]]; do dead=:$((${dead#:} + 1)); done

for display in none "$dead"; do
  for platform in default xcb; do
    run() {
      (cd "$work/game"
       if [[ $display == none ]]; then unset DISPLAY; else export DISPLAY=$display; fi
       if [[ $platform == default ]]; then unset QT_QPA_PLATFORM; else export QT_QPA_PLATFORM=$platform; fi
       "$@")
    }
    # The launcher alone, and starting a game framed and full screen: each line names the program
    # the teacher ran.
    for command in "$game" "$launcher" "$launcher $work/game" "$launcher --full-screen $work/game"; do
      read -r -a words <<<"$command"
      name=$(basename "${words[0]}")
      where="${command//$work\//}, display $display, platform $platform"
      code=0
      run "${words[@]}" >"$work/out" 2>"$work/err" </dev/null || code=$?
      [[ $code == 1 ]] || fail "$where: exit code $code, not 1"
      [[ $(wc -l <"$work/err") == 1 ]] || fail "$where: not one line on stderr: $(cat "$work/err")"
      grep -q "^$name: не найден экран (дисплей): запустите программу с рабочего стола" "$work/err" ||
        fail "$where: no Russian line: $(cat "$work/err")"
      grep -q "no display found: start the program from a desktop" "$work/err" ||
        fail "$where: no English line: $(cat "$work/err")"
      [[ ! -s "$work/out" ]] || fail "$where: printed to stdout: $(cat "$work/out")"
    done
    # What the launcher does in a terminal needs no display.
    code=0
    run "$launcher" --check "$work/game" >"$work/out" 2>"$work/err" || code=$?
    [[ $code == 0 ]] || fail "--check, display $display, platform $platform: exit code $code: $(cat "$work/out" "$work/err")"
    grep -q "Игра готова" "$work/out" || fail "--check, display $display, platform $platform: no report: $(cat "$work/out")"
    for option in --help --version; do
      code=0
      run "$launcher" "$option" >"$work/out" 2>"$work/err" || code=$?
      [[ $code == 0 && -s "$work/out" ]] || fail "$option, display $display, platform $platform: exit code $code"
    done
  done
done
exit $failed
