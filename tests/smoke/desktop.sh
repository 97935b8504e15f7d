# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the smoke scripts that need a desktop of their own: a work folder, an X server (Xvfb,
# which picks a free display itself, so that several scripts can run side by side) and openbox on
# it, all gone again when the script exits. The script adds the processes it starts itself to
# `helpers`, which are stopped at the end too.
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
work=$(mktemp -d)
helpers=()
finish_desktop() {
  # A stopped helper takes the signal once continued.
  for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish_desktop EXIT

# own_desktop WIDTHxHEIGHT [starting]: starts the server at that size and the window manager on it,
# and sets DISPLAY; exits with 3 when no desktop starts. It returns once openbox has wholly started
# up (it runs its start-up command then): a window mapped while openbox still starts may stay
# unanswered by it, unmapped, until something else reaches openbox. With "starting" it returns as
# soon as openbox has claimed the screen, with openbox stopped right there (SIGSTOP), in the middle
# of its start-up, for the caller to continue (SIGCONT) once its window has asked to be mapped: the
# moment a session that starts the window manager and the game together may hit.
# On a machine busy with many desktops at once openbox now and then fails to come up on its new
# server; the desktop is then started again, up to three times, so that what the script tests is
# the program, not the start of its desktop.
own_desktop() {
  local size=$1 mode=${2:-up} before=("${helpers[@]}") xvfb wm started
  for attempt in 1 2 3; do
    rm -f "$work/display" "$work/openbox-up"
    start_xvfb "$size" "$work/display" "$work/xvfb.log" && started=1 || started=0
    xvfb=$xvfb_pid
    if ((started)); then
      export DISPLAY=":$(head -n1 "$work/display")"
      openbox --sm-disable --startup "touch $work/openbox-up" </dev/null >"$work/openbox.log" 2>&1 &
      wm=$!
      if [[ $mode == starting ]]; then
        # Looked for without a pause: openbox starts up in some 40 ms after it claimed the screen.
        for _ in $(seq 4000); do
          if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
            kill -STOP "$wm"
            [[ ! -e "$work/openbox-up" ]] && { helpers=("${before[@]}" "$xvfb" "$wm"); return 0; }
            echo "desktop, try $attempt: openbox had started up before it could be stopped"
            kill -CONT "$wm"
            break
          fi
          kill -0 "$wm" 2>/dev/null || { echo "desktop, try $attempt: openbox ended"; cat "$work/openbox.log"; break; }
        done
      else
        for _ in $(seq 400); do
          [[ -e "$work/openbox-up" ]] && { helpers=("${before[@]}" "$xvfb" "$wm"); return 0; }
          kill -0 "$wm" 2>/dev/null || break
          sleep 0.05
        done
        echo "desktop, try $attempt: openbox did not come up on $DISPLAY"; cat "$work/openbox.log"
      fi
      kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true
    else
      echo "desktop, try $attempt: Xvfb did not start"; cat "$work/xvfb.log"
    fi
    kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true
  done
  exit 3
}

# launcher_game SAMPLE: a copy of the sample game in $work/game and a home of its own in
# $work/home, for the launcher (or the game itself) to run in as on a fresh desktop: its own
# settings, no scale and no full screen given.
launcher_game() {
  mkdir "$work/game" "$work/home"
  cp -r "$1"/. "$work/game"/
  unset QT_QPA_PLATFORM TARVELIN_SCALE QT_SCALE_FACTOR TARVELIN_FULL_SCREEN
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
}

# launcher_exit_code PID: waits up to 30 s for the launcher to end once its window was closed and
# returns its exit code (4 when it still runs), printing the log in $work/launcher.log on a failure.
launcher_exit_code() {
  local code
  for _ in $(seq 300); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2>/dev/null; then echo "launcher still running"; kill "$1"; return 4; fi
  wait "$1" && code=0 || code=$?
  echo "launcher exit code $code"
  ((code == 0)) || cat "$work/launcher.log"
  return "$code"
}
