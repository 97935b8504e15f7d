# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the smoke scripts: start_xvfb, the one way they start an X server, and with_xserver,
# an X server of the script's own for one command.

# start_xvfb WIDTHxHEIGHT DISPLAY_FILE LOG: starts Xvfb in the background (its pid in xvfb_pid,
# its output in LOG) and waits until it has written the display it took to DISPLAY_FILE; returns
# 1 when it did not within 30 s.
# Xvfb picks a free display itself (-displayfd) and says which once it accepts clients, so that
# many scripts can start servers at the same moment: xvfb-run -a guesses a free number from the
# lock files first, and two scripts started together may both take the same one.
# -noreset: else the server resets itself whenever its last client leaves, and a client that
# connects during that reset is turned away ("cannot open display"). The launcher looks at the
# screen and leaves before the game's window comes up: a test's own X client starting just then
# would find no display, though the server runs on.
start_xvfb() {
  local size=$1 display_file=$2 log=$3
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$display_file" </dev/null >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 600); do
    [[ -s $display_file ]] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# with_xserver WIDTHxHEIGHT COMMAND...: runs COMMAND with DISPLAY set to an Xvfb of its own at that
# size and stops the server afterwards; returns COMMAND's status, or 3 when no server starts.
with_xserver() {
  local size=$1; shift
  local display_file log pid started=0 status=0
  display_file=$(mktemp) log=$(mktemp)
  start_xvfb "$size" "$display_file" "$log" && started=1
  pid=$xvfb_pid
  if ((!started)); then
    echo "Xvfb did not start"; cat "$log"
    kill "$pid" 2>/dev/null || true; rm -f "$display_file" "$log"
    return 3
  fi
  DISPLAY=":$(head -n1 "$display_file")" "$@" || status=$?
  # A server that went away under the command says why in its log.
  if ((status != 0)); then
    kill -0 "$pid" 2>/dev/null || echo "Xvfb on :$(head -n1 "$display_file") had ended"
    echo "--- Xvfb"; cat "$log"
  fi
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
  rm -f "$display_file" "$log"
  return "$status"
}
