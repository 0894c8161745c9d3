#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of the two README commands: installs the Debian packages of the lists named
# (tools/packages-run.txt for building and running the program, tools/packages-test.txt for the
# tests besides, tools/packages-package.txt for the Debian package) that are missing, with sudo when not root; then configures and builds into the
# folder given.
#   tools/setup.sh run|test|package BUILD_DIR [extra cmake arguments...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lists=("$root/tools/packages-run.txt")
[[ $1 == test ]] && lists+=("$root/tools/packages-test.txt")
[[ $1 == package ]] && lists+=("$root/tools/packages-package.txt")
build_dir=$2
shift 2

missing=()
while read -r package; do
    [[ -z $package || $package == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done < <(cat "${lists[@]}")

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

cmake -S "$root" -B "$build_dir" "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
