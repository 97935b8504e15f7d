#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh BUILD PREFIX: makes the Debian package with cpack and checks that it holds
# exactly the files `cmake --install` puts in place, and that it depends on what the programs
# need: the Qt libraries they link (found by dpkg-shlibdeps), Qt's platform plugins, the fonts.
set -euo pipefail
build=$1 prefix=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/package/tarvelin_*.deb)
[[ -f "${debs[0]}" ]] || { echo "no package made"; cat "$work/cpack.log"; exit 1; }
deb=${debs[0]}
echo "made $(basename "$deb")"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[[ $(dpkg-deb -f "$deb" Package) == tarvelin ]] || fail "the package is not called tarvelin"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libc6 libstdc++6 qt6-qpa-plugins \
              fonts-dejavu-core fonts-paratype; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "does not depend on $needed"
done

DESTDIR="$work/stage" cmake --install "$build" >/dev/null
(cd "$work/stage" && find . -type f -o -type l | sort) >"$work/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/packaged"
diff "$work/installed" "$work/packaged" || fail "the package's files differ from the installed ones (< installed, > packaged)"
grep -q "^\./${prefix#/}/bin/tarvelin$" "$work/packaged" || fail "the package has no $prefix/bin/tarvelin"

((failures == 0)) || { echo "$failures failures"; exit 1; }
echo "the package holds the installed files and depends on what they need"
