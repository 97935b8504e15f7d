#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# install_test.sh BUILD PREFIX MODULES SMOKE XCLOSE LIBEXEC: installs the build into a staging folder
# (DESTDIR) and checks what is there: every program with its manual pages, the menu entry naming
# the installed programs and folders, the icon in every size, the sample game, the sound module in
# the module folder MODULES (relative to PREFIX), the launcher's private program in LIBEXEC/tarvelin
# beside a launcher that links no Qt; then runs the installed programs: the launcher's
# check passes on the installed sample, and the game, started directly and through the menu's
# sample action, closes with exit code 0.
set -euo pipefail
# The X tools print and match the window's Russian title only in a UTF-8 locale.
export LC_ALL=C.UTF-8
build=$1 prefix=$2 modules=$3 smoke=$4 xclose=$5 libexec=$6
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" >/dev/null
root="$stage$prefix"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

programs=()
for exe in "$root"/bin/*; do programs+=("$(basename "$exe")"); done
echo "installed programs: ${programs[*]}"
[[ " ${programs[*]} " == *" tarvelin "* ]] || fail "bin/tarvelin is missing"

for program in "${programs[@]}"; do
  [[ -x "$root/bin/$program" ]] || fail "bin/$program is not executable"
  for page in "share/man/man6/$program.6.gz" "share/man/ru/man6/$program.6.gz"; do
    if [[ ! -f "$root/$page" ]]; then fail "$page is missing"; continue; fi
    warnings=$(zcat "$root/$page" | groff -k -man -Tutf8 -ww -z 2>&1)
    [[ -z "$warnings" ]] || fail "$page: $warnings"
    zcat "$root/$page" | grep -qx '\.I *' && fail "$page names a file without its name"
  done
done

desktop="$root/share/applications/tarvelin.desktop"
desktop-file-validate "$desktop" || fail "the menu entry is not valid"
grep -qx 'Name=Тарвелин' "$desktop" || fail "the menu entry's name is not Тарвелин"
grep -q '^Categories=Education;Game;' "$desktop" || fail "the menu entry is not under Education and Game"
# Each Exec names an installed program; a folder given to it is installed too.
while IFS= read -r line; do
  eval "words=(${line#Exec=})"
  [[ -x "$stage${words[0]}" ]] || fail "$line: no such installed program"
  for word in "${words[@]:1}"; do [[ -d "$stage$word" ]] || fail "$line: no such installed folder $word"; done
done < <(grep '^Exec=' "$desktop")
path=$(sed -n 's/^Path=//p' "$desktop")
[[ -z "$path" || -d "$stage$path" ]] || fail "Path=$path is not installed"
if [[ -x "$root/bin/tarvelin-start" ]]; then
  grep -q '^Exec="[^"]*/tarvelin-start"$' "$desktop" || fail "the menu entry does not start the launcher"
  grep -q '^\[Desktop Action sample\]$' "$desktop" || fail "the menu entry has no action for the sample game"
fi

icons="$root/share/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
  kind=$(file -b "$icons/${size}x${size}/apps/tarvelin.png" 2>&1)
  [[ "$kind" == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] || fail "icon ${size}x${size}: $kind"
done
kind=$(file -b "$icons/scalable/apps/tarvelin.svg" 2>&1)
[[ "$kind" == "SVG Scalable Vector Graphics image"* ]] || fail "scalable icon: $kind"

found=$(cd "$root" && find . -name 'libtarvelin-sound.so*')
[[ "$found" == "./$modules/libtarvelin-sound.so" ]] || fail "the sound module is not (only) in $modules: ${found:-nowhere}"
if [[ -f "$root/$modules/libtarvelin-sound.so" ]]; then
  [[ $(ldd "$root/$modules/libtarvelin-sound.so") == *libQt6Multimedia* ]] || fail "the sound module does not link Qt Multimedia"
fi

if [[ -x "$root/bin/tarvelin-start" ]]; then
  [[ -x "$root/$libexec/tarvelin/tarvelin-start" ]] || fail "the launcher's private program is not in $libexec/tarvelin"
  readelf -d "$root/bin/tarvelin-start" | grep NEEDED | grep -qi qt && fail "bin/tarvelin-start links Qt"
fi

sample="$root/share/tarvelin/sample"
diff -r "$(dirname "$0")/../../sample" "$sample" >/dev/null || fail "the installed sample differs from sample/"

if [[ -x "$root/bin/tarvelin-start" ]]; then
  "$root/bin/tarvelin-start" --check "$sample" || fail "the launcher's check fails on the installed sample"
fi
bash "$smoke" "$root/bin/tarvelin" "$xclose" "$sample" || fail "the installed game did not start and close with exit code 0"
# The menu's sample action, as the desktop runs it: the installed launcher starts the installed
# game in the installed sample and gives back its exit code. Its settings go to the staging folder.
if [[ -x "$root/bin/tarvelin-start" ]]; then
  eval "words=($(sed -n '/^\[Desktop Action sample\]$/,/^\[/s/^Exec=//p' "$desktop"))"
  printf '#!/bin/sh\nexec "%s" "%s"\n' "$stage${words[0]}" "$stage${words[1]}" >"$stage/menu-action"
  chmod +x "$stage/menu-action"
  XDG_CONFIG_HOME="$stage/config" bash "$smoke" "$stage/menu-action" "$xclose" "$sample" ||
    fail "the menu's sample action did not start the game and close with exit code 0"
fi

((failures == 0)) || { echo "$failures failures"; exit 1; }
echo "all installed files in place, the installed programs run"
