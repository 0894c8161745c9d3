#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh" run "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
exec "$root/build/release/quorvanz"
