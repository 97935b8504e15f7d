#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program links nothing of the sound system: its sound module, which does, lies beside it and
# offers the one function that the beeper loads at the first beep.
set -euo pipefail
exe=$1 module=$2
fail() { echo "$*"; exit 1; }
[[ $(dirname "$module") == $(dirname "$exe") && $(basename "$module") == libtarvelin-sound.so ]] ||
  fail "the sound module is not beside the program: $module"
# Each listing is read whole before it is searched: a search that stops early would break the pipe.
program_links=$(ldd "$exe")
module_links=$(ldd "$module")
module_symbols=$(nm -D --defined-only "$module")
! grep -i -e multimedia -e libpulse <<<"$program_links" || fail "the program links the sound system"
grep -q libQt6Multimedia <<<"$module_links" || fail "the sound module does not link Qt Multimedia"
grep -q libpulse <<<"$module_links" || fail "the sound module does not link libpulse, which it asks the server's default output with"
grep -qw tarvelin_MakeBeepPlayer <<<"$module_symbols" || fail "the sound module lacks its function"
echo "ok"
