#!/usr/bin/env bash
# The program links nothing of the sound system: its sound module, which does, lies beside it and
# offers the one function that the beeper loads at the first beep.
set -euo pipefail
exe=$1 module=$2
fail() { echo "$*"; exit 1; }
[[ $(dirname "$module") == $(dirname "$exe") && $(basename "$module") == libtarvelin-sound.so ]] ||
  fail "the sound module is not beside the program: $module"
! ldd "$exe" | grep -i multimedia || fail "the program links the sound system"
ldd "$module" | grep -q libQt6Multimedia || fail "the sound module does not link Qt Multimedia"
nm -D --defined-only "$module" | grep -qw tarvelin_MakeBeepPlayer || fail "the sound module lacks its function"
echo "ok"
