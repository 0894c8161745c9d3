#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install puts the program, its menu entry, its metadata and its icons where a desktop
# finds them, and the menu entry starts the installed binary wherever the prefix is:
#   install_test.sh BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
id=org.quorvanz.sichtbarkeit
files=(bin/quorvanz share/applications/$id.desktop share/metainfo/$id.metainfo.xml
       share/icons/hicolor/scalable/apps/$id.svg share/doc/quorvanz/COPYING
       share/doc/quorvanz/copyright share/doc/quorvanz/changelog.gz share/man/man1/quorvanz.1.gz)
# Every teachers' page in docs/ comes along.
for page in "$(dirname "${BASH_SOURCE[0]}")"/../docs/*.md; do
    files+=(share/doc/quorvanz/$(basename "$page"))
done
for size in 16 32 48 64 128 256; do
    files+=(share/icons/hicolor/${size}x$size/apps/$id.png)
done
for file in "${files[@]}"; do
    [[ -f $prefix/$file ]] || { echo "missing after install: $file"; exit 1; }
done
# Every picture an installed teachers' page shows is installed beside it.
for page in "$prefix"/share/doc/quorvanz/*.md; do
    for picture in $(grep -o '](\([^)/]*\.png\))' "$page" | sed 's/^](//; s/)$//'); do
        [[ -f $prefix/share/doc/quorvanz/$picture ]] ||
            { echo "$(basename "$page") shows $picture, which is not installed"; exit 1; }
    done
done
for size in 16 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")
    [[ $got == "${size}x$size" ]] || { echo "icon ${size}: $got"; exit 1; }
done
[[ -x $prefix/bin/quorvanz ]] || { echo "bin/quorvanz is not executable"; exit 1; }
# The entry and its action for a projector, each by the binary's full path.
exec_lines=$(grep '^Exec=' "$prefix/share/applications/$id.desktop")
expected=$(printf 'Exec=%s\nExec=%s --fullscreen' "$prefix/bin/quorvanz" "$prefix/bin/quorvanz")
[[ $exec_lines == "$expected" ]] ||
    { echo "the menu entry starts \"$exec_lines\", not $prefix/bin/quorvanz"; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
# The changelog is readable as Debian's tools read it, and names the version that was built.
version=$(grep -o 'CMAKE_PROJECT_VERSION:STATIC=.*' "$1/CMakeCache.txt" | cut -d= -f2)
changelog_version=$(zcat "$prefix/share/doc/quorvanz/changelog.gz" |
                    dpkg-parsechangelog -l - -S Version)
[[ $changelog_version == "$version" ]] ||
    { echo "the changelog's latest version is $changelog_version, the program's $version"; exit 1; }
# Removed as the README says: every file that the install listed, and nothing is left.
xargs -d '\n' rm -f < "$1/install_manifest.txt"
left=$(find "$prefix" -type f)
[[ -z $left ]] || { echo "left after removing the listed files: $left"; exit 1; }
echo "installed and valid; the menu entry runs $prefix/bin/quorvanz; removed without a trace"
