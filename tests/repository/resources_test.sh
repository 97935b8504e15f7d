#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# resources_test.sh SOURCE_DIR: each of the program's Qt resources is registered in one place of
# its sources, which every part that reads the resources calls, so that no part can register them
# differently or be forgotten when the resources change.
set -euo pipefail
cd "$1"
registrations=$(grep -rnE --include='*.cpp' --include='*.h' 'Q_INIT_RESOURCE\(' core platform windows launcher assets || true)
echo "${registrations:-no registration found}"
[[ -n "$registrations" ]] || exit 1
names=$(sed -nE 's/.*Q_INIT_RESOURCE\(([A-Za-z0-9_]+)\).*/\1/p' <<<"$registrations" | sort)
repeated=$(uniq -d <<<"$names")
if [[ -n "$repeated" ]]; then
  echo "registered in more than one place: $repeated"
  exit 1
fi
