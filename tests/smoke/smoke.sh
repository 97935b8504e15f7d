#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under Xvfb in a copy of the sample folder, finds its main window
# "Тарвелин", closes it as a user would and expects exit code 0.
set -euo pipefail
source "$(dirname "$0")/xserver.sh"
# The X tools print and match the window's Russian title only in a UTF-8 locale.
export LC_ALL=C.UTF-8
exe=$1 xclose=$2 sample=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$sample"/. "$work"/
cd "$work"
unset QT_QPA_PLATFORM
# Under X the program loads system libraries built without frame pointers; only a full unwind
# gives the leak checker the function names that its suppressions match.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
with_xserver 1400x900 bash -c '
  "$1" & pid=$!
  if ! "$2" "Тарвелин" 30; then kill "$pid"; wait "$pid" || true; exit 3; fi
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "still running after close"; kill "$pid"; exit 4; fi
  wait "$pid"; code=$?
  echo "exit code $code"
  exit "$code"
' smoke "$exe" "$xclose"
