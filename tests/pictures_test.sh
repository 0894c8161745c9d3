#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture generator redraws every committed picture byte for byte, so a change to the
# generator that nobody re-ran is caught:  pictures_test.sh DRAW_PICTURES ASSETS_DIR
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$1" "$out" >/dev/null
failed=0
count=0
for file in "$out"/*; do
    name=$(basename "$file")
    count=$((count + 1))
    cmp -s "$file" "$2/$name" || { echo "differs from assets/: $name"; failed=1; }
done
((count > 0)) || { echo "the generator wrote nothing"; exit 1; }
((failed == 0)) && echo "$count pictures redrawn, each the same as in assets/"
exit $failed
