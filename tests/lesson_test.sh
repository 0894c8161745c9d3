#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson material, written afresh from its templates by the model (lesson_numbers), is the
# committed text byte for byte, so no number in it was typed by hand or left behind by a change
# of the model; no template placeholder is left in it, and no symbol is written with an underscore
# (L_K is L with a subscript K).
#   lesson_test.sh LESSON_NUMBERS DOCS_DIR
set -euo pipefail
tool=$1 docs=$2
failed=0
for pair in en:lesson de:unterricht; do
    lang=${pair%%:*} name=${pair#*:}
    if ! diff <("$tool" "$lang" <"$docs/$name.md.in") "$docs/$name.md"; then
        echo "docs/$name.md is not what its template gives: cmake --build BUILD --target update_lesson"
        failed=1
    elif grep -q '{{' "$docs/$name.md"; then
        echo "docs/$name.md keeps a placeholder"; failed=1
    elif sed 's/`[^`]*`//g' "$docs/$name.md" | grep -n '\b[LvDd]_[A-Za-z0-9]'; then
        echo "docs/$name.md writes a symbol with an underscore, not typeset"; failed=1
    else
        echo "docs/$name.md: every number from the model, every symbol typeset"
    fi
done
# A placeholder that names nothing is an error, not a silent blank.
if echo '{{seen 80 nowhere}}' | "$tool" de >/dev/null 2>&1; then
    echo "a bad placeholder was accepted"; failed=1
fi
exit $failed
