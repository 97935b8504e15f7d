#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pictureatmap.sh TEST DESKTOP: runs the picture-at-the-map test program on an X server of its own:
# "bare" (no window manager), "openbox", or openbox with "picom" or "xcompmgr".
set -euo pipefail
test=$1 desktop=$2
unset QT_QPA_PLATFORM
source "$(dirname "$0")/desktop.sh"
export HOME="$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
case "$desktop" in
  bare) with_xserver 1024x768 "$test"; exit ;;
  openbox | picom | xcompmgr) own_desktop 1024x768 ;;
  *) echo "unknown desktop $desktop"; exit 64 ;;
esac
case "$desktop" in
  picom) picom --config /dev/null --backend xrender </dev/null >"$work/compositor.log" 2>&1 & helpers+=($!); sleep 1 ;;
  xcompmgr) xcompmgr </dev/null >"$work/compositor.log" 2>&1 & helpers+=($!); sleep 1 ;;
esac
timeout 60 "$test"
