#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# spdx_test.sh SOURCE_DIR: every source, script and CMake file of the repository names its licence
# in its first line (after a "#!" line, in its second), so that a file added later is caught too.
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list() { git ls-files --cached --others --exclude-standard; }
else
  list() { find . -path ./build\* -prune -o -type f -print | sed 's|^\./||'; }
fi
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0 checked=0
while IFS= read -r f; do
  [[ -f "$f" ]] || continue
  case "$f" in
    *.cpp|*.h|*.sh|*.py|*.cmake|*CMakeLists.txt|*.qrc|*.desktop.in|packaging/man/*.6|packaging/man/*/*.6) ;;
    *) head -c2 "$f" | grep -q '^#!' || continue ;;  # any other script
  esac
  checked=$((checked + 1))
  first=$(head -1 "$f")
  [[ "$first" == '#!'* ]] && first=$(sed -n 2p "$f")
  if [[ "$first" != *"$tag"* ]]; then
    echo "no licence line at the top: $f"
    missing=$((missing + 1))
  fi
done < <(list)
echo "$checked files checked, $missing without the licence line"
((checked > 100 && missing == 0))
