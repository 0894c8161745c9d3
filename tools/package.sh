#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the release and makes the Debian package in build/release:
#   tools/package.sh      then: sudo apt install ./build/release/quorvanz_*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh" package "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cd "$root/build/release"
cpack -G DEB
