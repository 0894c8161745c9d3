#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The language follows the system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them): any
# German locale gives German, any other English; --lang de|en overrides it; a bad --lang value is
# one line naming the accepted values, and status 2. Read off --help, which needs no display.
#   language_test.sh PROGRAM
set -uo pipefail
program=$1
failed=0
check() { # expected (de|en) what environment... -- arguments...
    local expected=$1 what=$2
    shift 2
    local environment=()
    while [[ $1 != -- ]]; do environment+=("$1"); shift; done
    shift
    local first
    first=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${environment[@]}" \
        "$program" --help "$@" | head -n 1)
    local got=en
    [[ $first == Aufruf* ]] && got=de
    if [[ $got != "$expected" ]]; then
        echo "FAIL: $what: $expected expected, got \"$first\""; failed=1
    else
        echo "$what: $got"
    fi
}
check de "LANG=de_DE" LANG=de_DE.UTF-8 --
check de "LANG=de_AT" LANG=de_AT.UTF-8 --
check en "LANG=en_US" LANG=en_US.UTF-8 --
check en "LANG=fr_FR" LANG=fr_FR.UTF-8 --
check en "nothing set" --
check de "LC_ALL over LANG" LC_ALL=de_CH.UTF-8 LANG=en_GB.UTF-8 --
check de "LC_MESSAGES over LANG" LC_MESSAGES=de_DE.UTF-8 LANG=en_US.UTF-8 --
check en "LANGUAGE over LANG" LANGUAGE=en LANG=de_DE.UTF-8 --
check en "--lang en over a German system" LANG=de_DE.UTF-8 -- --lang en
check de "--lang de over an English system" LANG=en_US.UTF-8 -- --lang=de

err=$(LANG=de_DE.UTF-8 "$program" --lang fr 2>&1 >/dev/null)
status=$?
if [[ $status -ne 2 || $(printf '%s\n' "$err" | wc -l) -ne 1 || $err != *"de oder en"* ]]; then
    echo "FAIL: --lang fr: status $status, expected 2 and one line naming de and en: $err"
    failed=1
else
    echo "--lang fr: $err"
fi
err=$(LANG=en_US.UTF-8 "$program" --lang fr 2>&1 >/dev/null)
[[ $err == *"de or en"* ]] && echo "--lang fr, English: $err" ||
    { echo "FAIL: --lang fr in English: $err"; failed=1; }
exit $failed
