#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# docs_numbers_test.sh LAYOUT_NUMBERS SOURCE_DIR: where the README, the guide and the manual pages
# state the countdown's length, they state the program's own (printed by layout_numbers).
set -euo pipefail
eval "$("$1")"
cd "$2"
# Each phrase with N for the number of seconds; each file must hold at least one of them.
phrases=(
  'N-second countdown' 'N\\-second countdown' 'N-секундного счётчика'
  'счётчика по N секунд' 'отсчётами по N секунд' 'первые N секунд'
)
failures=0
for file in README.md docs/guide.md packaging/man/tarvelin.6 packaging/man/ru/tarvelin.6; do
  found=0
  for phrase in "${phrases[@]}"; do
    pattern=${phrase//N/[0-9]+}
    while IFS= read -r match; do
      found=$((found + 1))
      number=$(grep -oE '[0-9]+' <<<"$match" | head -n 1)
      if [[ $number != "$countdown_seconds" ]]; then
        echo "$file: «$match» says $number seconds, the countdown takes $countdown_seconds"
        failures=$((failures + 1))
      fi
    done < <(grep -oE "$pattern" "$file" || true)
  done
  ((found > 0)) || { echo "$file states no countdown length"; failures=$((failures + 1)); }
  echo "$file: $found statements of the countdown's length"
done
((failures == 0))
