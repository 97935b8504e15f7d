#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# encoding-corpus.sh: remakes the question files of tests/launcher/encodings/ from their UTF-8
# sources (and the sample game's file) with iconv, one file per encoding a teacher's editor may
# save in. Signs an encoding lacks are transliterated, as an editor saving in it would have to.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/tests/launcher/encodings"
src="$dir/source"
sample=$(mktemp)
trap 'rm -f "$sample"' EXIT
iconv -f CP1251 -t UTF-8 "$root/sample/que/vopros.txt" > "$sample"
source_of() { if [[ $1 == sample ]]; then echo "$sample"; else echo "$src/$1.txt"; fi; }
for text in sample ru uk be; do
  koi=KOI8-R
  [[ $text == uk || $text == be ]] && koi=KOI8-U
  for encoding in CP1251 UTF-8 $koi ISO-8859-5 MACCYRILLIC CP866 CP855; do
    iconv -f UTF-8 -t "$encoding//TRANSLIT" "$(source_of $text)" > "$dir/$text.${encoding,,}.txt"
  done
  # Notepad's "Unicode" has a byte-order mark; other editors write UTF-16 without one.
  { printf '\xFF\xFE'; iconv -f UTF-8 -t UTF-16LE "$(source_of $text)"; } > "$dir/$text.utf-16le.txt"
  iconv -f UTF-8 -t UTF-16BE "$(source_of $text)" > "$dir/$text.utf-16be.txt"
done
{ printf '\xEF\xBB\xBF'; cat "$sample"; } > "$dir/sample.utf-8-bom.txt"
