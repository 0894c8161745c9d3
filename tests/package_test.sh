#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cpack makes a Debian package with the program, its menu entry, metadata and icons, and Depends
# computed from the binary plus the font. Unpacked into a scratch root, the installed binary says
# so without a display and opens its window under Xvfb.   package_test.sh BUILD_DIR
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
            ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png; do
    grep -q " $file\$" <<<"$listing" || { echo "FAIL: the package lacks $file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libx11-6 libc6 fonts-liberation; do
    grep -q "\b$package\b" <<<"$depends" || { echo "FAIL: Depends lacks $package"; exit 1; }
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
