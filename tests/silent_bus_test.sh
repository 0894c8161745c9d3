#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A session bus that takes connections but never answers (a hung or stopped dbus-daemon, or any
# socket at $XDG_RUNTIME_DIR/bus) must not keep the window from opening: under Xvfb the window
# is there at most 2.5 s later than with a bus that answers (dbus-run-session, timed first, on the
# same machine under the same load; the program gives a bus 1 s to answer), stderr says that the
# program goes on without the screen-reader link, and Ctrl+Q ends it. The bus that answers is
# used, without that line.   silent_bus_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")
source "$here/x11_helpers.sh"
scratch=$(mktemp -d)
listener_pid="" daemon_pid=""
cleanup() {
    stop_program_under_xvfb
    [[ -n $listener_pid ]] && kill "$listener_pid" 2>/dev/null
    if [[ -n $daemon_pid ]]; then kill -CONT "$daemon_pid" 2>/dev/null; kill "$daemon_pid" 2>/dev/null; fi
    rm -rf "$scratch"
    return 0
}
trap cleanup EXIT

# A socket that accepts every connection and never writes a byte.
mkdir -m 700 "$scratch/runtime"
python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(64)
held = []
while True:
    held.append(s.accept()[0])
' "$scratch/runtime/bus" &
listener_pid=$!
for _ in $(seq 100); do [[ -S $scratch/runtime/bus ]] && break; sleep 0.05; done

# A dbus-daemon of its own, stopped: the kernel still takes connections for it.
daemon_pid=$(dbus-daemon --session --address="unix:path=$scratch/stopped-bus" --fork --print-pid)
for _ in $(seq 100); do [[ -S $scratch/stopped-bus ]] && break; sleep 0.05; done
kill -STOP "$daemon_pid"

# run_case NAME EXPECT_LINE(yes|no) COMMAND...: the window within `limit` ms of the launch (sets
# ms), the stderr line or not, and the end by Ctrl+Q.
limit=15000
run_case() {
    local name=$1 line=$2
    shift 2
    start_xvfb || exit 1
    local began ended
    began=$(date +%s%N)
    LC_ALL= LC_NUMERIC= LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$@" 2>"$scratch/stderr" &
    program_pid=$!
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^Sichtbarkeit der Quorvanz$' 2>/dev/null |
            head -n 1 || true)
        [[ -n $window ]] && break
        sleep 0.05
    done
    ended=$(date +%s%N)
    ms=$(((ended - began) / 1000000))
    if [[ -z $window ]]; then
        echo "FAIL ($name): no window within $ms ms"
        cat "$scratch/stderr"
        exit 1
    fi
    if ((ms > limit)); then
        echo "FAIL ($name): the window took $ms ms to appear"
        exit 1
    fi
    sleep 0.5
    quit_by_ctrl_q "$name"
    local said=no
    grep -q 'Sitzungsbus antwortet nicht' "$scratch/stderr" && said=yes
    if [[ $said != "$line" ]]; then
        echo "FAIL ($name): expected the line about the silent bus: $line; stderr:"
        cat "$scratch/stderr"
        exit 1
    fi
    echo "ok ($name): window after $ms ms$([[ $said == yes ]] && echo ", $(grep -m1 Sitzungsbus "$scratch/stderr")")"
}

run_case "a bus that answers" no \
    dbus-run-session -- env LANGUAGE= "$program"
limit=$((ms + 2500))
run_case "silent socket at XDG_RUNTIME_DIR/bus" yes \
    env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$scratch/runtime" LANGUAGE= "$program"
run_case "silent socket named" yes \
    env DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/runtime/bus" LANGUAGE= "$program"
run_case "stopped dbus-daemon" yes \
    env DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/stopped-bus,guid=0123456789abcdef0123456789abcdef" \
    LANGUAGE= "$program"
run_case "silent socket, accessibility on" yes \
    env DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/runtime/bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LANGUAGE= "$program"
echo "PASS: the window opens whatever the session bus does"
