#!/usr/bin/env bash
# cmake --install puts the program, its menu entry, its metadata and its icon where a desktop
# finds them:  install_test.sh BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
id=org.quorvanz.sichtbarkeit
for file in bin/quorvanz share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/32x32/apps/$id.png; do
    [[ -f $prefix/$file ]] || { echo "missing after install: $file"; exit 1; }
done
[[ -x $prefix/bin/quorvanz ]] || { echo "bin/quorvanz is not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed and valid"
