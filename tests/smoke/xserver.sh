# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the smoke scripts: with_xserver, an X server of the script's own for one command.

# with_xserver WIDTHxHEIGHT COMMAND...: runs COMMAND with DISPLAY set to an Xvfb of its own at that
# size and stops the server afterwards; returns COMMAND's status, or 3 when no server starts.
# Xvfb picks a free display itself (-displayfd) and says which once it accepts clients, so that
# many scripts can start servers at the same moment: xvfb-run -a guesses a free number from the
# lock files first, and two scripts started together may both take the same one.
with_xserver() {
  local size=$1; shift
  local display_file log pid status=0
  display_file=$(mktemp) log=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$display_file" </dev/null >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do [[ -s $display_file ]] && break; sleep 0.05; done
  if [[ ! -s $display_file ]]; then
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
