#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cpack makes a Debian package with the program, its menu entry, metadata and icons, and Depends
# computed from the binary plus the font, its copyright file, changelog, teachers' pages and manual
# page, and a
# clean description. lintian finds no error in it. Unpacked into a scratch root, the installed
# binary says so without a display and opens its window under Xvfb.   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'stop_program_under_xvfb; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb=$(ls "$work"/*.deb)
echo "built $(basename "$deb")"

id=org.quorvanz.sichtbarkeit
listing=$(dpkg-deb -c "$deb")
for file in ./usr/bin/quorvanz ./usr/share/applications/$id.desktop \
            ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
            ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
            ./usr/share/doc/quorvanz/copyright ./usr/share/doc/quorvanz/changelog.gz \
            ./usr/share/doc/quorvanz/physics.md ./usr/share/man/man1/quorvanz.1.gz; do
    grep -q " $file\$" <<<"$listing" || { echo "FAIL: the package lacks $file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libx11-6 libc6 fonts-liberation; do
    grep -q "\b$package\b" <<<"$depends" || { echo "FAIL: Depends lacks $package"; exit 1; }
done

# The description as apt shows it: the summary, then the text line by line, none of them a stray
# list separator.
description=$(dpkg-deb -f "$deb" Description)
echo "Description: $description"
if grep -q '^ *;' <<<"$description"; then echo "FAIL: a line of the description begins with ;"; exit 1; fi
(($(wc -l <<<"$description") >= 3)) || { echo "FAIL: the description has no text"; exit 1; }

# Debian's package checker finds no error; every warning it gives is one the README lists with
# the reason it is kept.
lintian_out=$(lintian --fail-on none --tag-display-limit 0 "$deb" 2>&1)
echo "${lintian_out:-lintian: no tags}"
if grep -q '^E: ' <<<"$lintian_out"; then echo "FAIL: lintian reports errors"; exit 1; fi
readme=$(dirname "${BASH_SOURCE[0]}")/../README.md
for tag in $(sed -n 's/^W: [^ ]*: \([^ ]*\).*/\1/p' <<<"$lintian_out" | sort -u); do
    grep -q "\`$tag\`" "$readme" || { echo "FAIL: lintian warns $tag, which the README does not list"; exit 1; }
done

root=$work/root
dpkg -x "$deb" "$root"
program=$root/usr/bin/quorvanz
grep -q '^Exec=/usr/bin/quorvanz$' "$root/usr/share/applications/$id.desktop" ||
    { echo "FAIL: the menu entry does not start /usr/bin/quorvanz"; exit 1; }
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null) && status=0 ||
    status=$?
[[ $status -eq 1 && $err == *xvfb-run* ]] ||
    { echo "FAIL: without a display: status $status: $err"; exit 1; }
open_program "$program"
echo "the unpacked program opened its window ($window) under Xvfb"
