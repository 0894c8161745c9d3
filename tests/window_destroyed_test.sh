#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Another X client destroys the program's window (xdotool windowclose) during a run and during a
# pause: the program ends as a close would, within a second or two.
#   window_destroyed_test.sh PROGRAM
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
program_test "$@"

for when in run pause idle; do
    open_program "$program"
    click_simulation
    sleep 0.3
    if [[ $when != idle ]]; then
        click_start
        sleep 0.5
    fi
    [[ $when == pause ]] && { click_pause; sleep 0.3; }
    xdotool windowclose "$window"
    for _ in $(seq 30); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "FAIL: the program still runs 3 s after its window was destroyed ($when)"
        exit 1
    fi
    wait "$program_pid" || true
    echo "window destroyed during $when: the program ended"
    stop_program_under_xvfb
done
