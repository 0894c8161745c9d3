#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file says its licence in an SPDX line at its top:  spdx_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=0
count=0
while IFS= read -r -d '' file; do
    count=$((count + 1))
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' ||
        { echo "no SPDX line: $file"; missing=1; }
done < <(find . -path ./build -prune -o -path ./.git -prune -o -path ./web/node_modules -prune -o \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name CMakeLists.txt \
       -o -path './web/*.ts' -o -name '*.mjs' -o -name '*.css' -o -name '*.html' \) \
    -type f -print0)
((missing == 0)) && echo "$count source files, each with its SPDX line"
exit $missing
