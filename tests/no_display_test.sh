#!/usr/bin/env bash
# Started where there is no display, the program says so in one line and exits with status 1:
# no core dump and no page of Qt messages.  no_display_test.sh PROGRAM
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
exit $failed
