#!/usr/bin/env bash
# Builds the game (and nothing else) and starts it on the sample game folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build" tarvelin
cd "$root/sample"
exec "$root/build/windows/tarvelin"
