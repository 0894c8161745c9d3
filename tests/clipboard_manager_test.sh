#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+C, then Ctrl+Q, with a clipboard manager on the X display. As it ends, Qt offers the
# clipboard's picture to the manager and waits up to 5 s for it: a manager that never answers
# must not hold the program that long (it ends within 2 s of Ctrl+Q), and one that answers still
# gets the offer (SAVE_TARGETS).   clipboard_manager_test.sh PROGRAM FAKE_CLIPBOARD_MANAGER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")
manager=$(realpath "$2")
source "$here/x11_helpers.sh"
scratch=$(mktemp -d)
manager_pid=""
cleanup() {
    [[ -n $manager_pid ]] && kill "$manager_pid" 2>/dev/null
    stop_program_under_xvfb
    rm -rf "$scratch"
    return 0
}
trap cleanup EXIT

# run_case MODE: the program, a manager in that mode, Ctrl+C, Ctrl+Q: the end within 2 s.
run_case() {
    local mode=$1
    open_program env -u DBUS_SESSION_BUS_ADDRESS "$program"
    "$manager" "$mode" >"$scratch/$mode.log" &
    manager_pid=$!
    for _ in $(seq 100); do grep -q ready "$scratch/$mode.log" && break; sleep 0.05; done
    grep -q ready "$scratch/$mode.log" || { echo "FAIL ($mode): the manager did not start"; exit 1; }
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+c
    sleep 1
    local began ended ms
    began=$(date +%s%N)
    xdotool key ctrl+q
    for _ in $(seq 200); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.05; done
    ended=$(date +%s%N)
    ms=$(((ended - began) / 1000000))
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "FAIL ($mode): the program did not end within 10 s of Ctrl+Q"
        exit 1
    fi
    program_pid=""
    kill "$manager_pid" 2>/dev/null || true
    wait "$manager_pid" 2>/dev/null || true
    manager_pid=""
    stop_program_under_xvfb
    if ((ms > 2000)); then
        echo "FAIL ($mode manager): the program ended $ms ms after Ctrl+Q"
        exit 1
    fi
    echo "ok ($mode manager): ended $ms ms after Ctrl+Q"
}

run_case silent
run_case answering
if ! grep -qx SAVE_TARGETS "$scratch/answering.log"; then
    echo "FAIL: the manager that answers was not offered the picture; it was asked for:"
    cat "$scratch/answering.log"
    exit 1
fi
echo "PASS: a silent clipboard manager does not hold the end; one that answers gets the picture"
