#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh BUILD [--lintian]: makes the Debian package with cpack and checks that it installs under
# /usr whatever the build's prefix, holds exactly the files `cmake --install --prefix /usr` puts
# in place, depends on what the programs need (the Qt libraries they link, found by
# dpkg-shlibdeps, Qt's platform plugins, the fonts), carries the licence and the changelog, agrees
# with `tarvelin-start --version` on the version; with --lintian, also that lintian finds no error
# in it (the test command asks for that on the package's own release build).
set -euo pipefail
build=$1 lintian=${2:-}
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

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/stage" && find . -type f -o -type l | sort) >"$work/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/packaged"
diff "$work/installed" "$work/packaged" || fail "the package's files differ from the installed ones (< installed, > packaged)"
grep -q '^\./usr/bin/tarvelin$' "$work/packaged" || fail "the package has no /usr/bin/tarvelin"
grep -qv '^\./usr/' "$work/packaged" && fail "the package has files outside /usr: $(grep -v '^\./usr/' "$work/packaged" | head -n 3)"

dpkg-deb -x "$deb" "$work/unpacked"
docs="$work/unpacked/usr/share/doc/tarvelin"
head -n 1 "$docs/copyright" 2>/dev/null | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "no machine-readable copyright file"
grep -q '^License: GPL-3+' "$docs/copyright" 2>/dev/null || fail "the copyright file names no GPL-3+"
version=$(dpkg-deb -f "$deb" Version)
zcat "$docs/changelog.gz" 2>/dev/null | head -n 1 | grep -q "^tarvelin ($version) " || fail "no changelog.gz for version $version"
said=$("$work/unpacked/usr/bin/tarvelin-start" --version | head -n 1)
[[ $said == "tarvelin-start $version "* ]] || fail "tarvelin-start --version says «$said», the package $version"
grep -q '^Exec="/usr/bin/tarvelin-start"$' "$work/unpacked/usr/share/applications/tarvelin.desktop" ||
  fail "the package's menu entry does not start /usr/bin/tarvelin-start"

if [[ $lintian == --lintian ]]; then
  # Errors fail; the warnings left are explained in the README.
  lintian --tag-display-limit 0 --fail-on error "$deb" >"$work/lintian" 2>&1 || fail "lintian finds errors"
  cat "$work/lintian"
fi

((failures == 0)) || { echo "$failures failures"; exit 1; }
echo "the package installs under /usr, holds the installed files, depends on what they need and carries its licence and changelog${lintian:+; lintian finds no error}"
