#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where there is no display, the program says so in one line and exits with status 1:
# no core dump and no page of Qt messages. --help works there too, and an unknown option or a bad
# value is one line and status 2.  no_display_test.sh PROGRAM
set -uo pipefail
program=$1
check() {
    local what=$1
    shift
    local err status
    err=$(env "$@" "$program" 2>&1 >/dev/null)
    status=$?
    if [[ $status -ne 1 ]]; then
        echo "$what: exit status $status, expected 1"; return 1
    fi
    if [[ $(printf '%s\n' "$err" | wc -l) -ne 1 || $err != *xvfb-run* ]]; then
        echo "$what: expected one line naming xvfb-run, got:"; printf '%s\n' "$err"; return 1
    fi
    echo "$what: $err"
}
failed=0
check "no display variable" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM || failed=1
check "display without a server" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:199 || failed=1

# --help needs no display; an unknown option is one line and status 2.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE= LC_ALL= LANG=de_DE.UTF-8 \
    "$program" --help 2>&1)
status=$?
if [[ $status -ne 0 || $help != *Strg+Q* || $help != *--zoom* || $help != *F11* ]]; then
    echo "--help: exit status $status, expected 0 and the keys; got:"; printf '%s\n' "$help"
    failed=1
else
    echo "--help: lists the keys"
fi
# An unknown option or a bad value: one line naming the argument and --help, status 2.
for bad in "--bogus" "--zoom 7" "--zoom=0,2" "--zoom" "--lang fr"; do
    # shellcheck disable=SC2086 # the option and its value are two words
    err=$(env -u DISPLAY LANGUAGE= LC_ALL= LANG=de_DE.UTF-8 "$program" $bad 2>&1 >/dev/null)
    status=$?
    if [[ $status -ne 2 || $(printf '%s\n' "$err" | wc -l) -ne 1 || $err != *--help* ]]; then
        echo "$bad: exit status $status, expected 2 and one line naming --help; got:"
        printf '%s\n' "$err"
        failed=1
    else
        echo "$bad: $err"
    fi
done
exit $failed
