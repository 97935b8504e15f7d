#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the asset generator on an empty tree and expects it to draw exactly the committed files:
# none missing, none different, none committed that it no longer draws.
set -euo pipefail
tool=$1 source=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -p "$out/sample/im" "$out/assets/icons"
"$tool" "$out"
status=0
while IFS= read -r file; do
  if ! cmp -s "$out/$file" "$source/$file"; then echo "differs from what the tool draws: $file"; status=1; fi
done < <(cd "$out" && find . -type f | sort)
# Every committed icon and sample picture must come from the tool.
while IFS= read -r file; do
  [[ -f "$out/$file" ]] || { echo "committed but not drawn: $file"; status=1; }
done < <(cd "$source" && find ./assets/icons ./sample/im -type f | sort)
drawn=$(cd "$out" && find . -type f | wc -l)
echo "$drawn files drawn"
((drawn > 0)) || status=1
exit "$status"
