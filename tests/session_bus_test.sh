#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a D-Bus session (a kiosk started by xinit: no DBUS_SESSION_BUS_ADDRESS, no bus under
# XDG_RUNTIME_DIR) the program starts no bus of its own: under Xvfb, started and ended by Ctrl+Q
# with an empty, a read-only, a missing and an unset home, it must leave no process behind, write
# nothing into the home, and never call dbus-launch. A stand-in dbus-launch on the PATH notes
# each call (the D-Bus library looks there where /usr/bin/dbus-launch is not installed); where
# the real one is installed, the processes it would leave are caught by their environment.
#   session_bus_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")
source "$here/x11_helpers.sh"
scratch=$(mktemp -d)
trap 'stop_program_under_xvfb; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

mkdir "$scratch/bin"
cat >"$scratch/bin/dbus-launch" <<EOF
#!/bin/sh
echo "\$*" >>"$scratch/dbus-launch-called"
exit 1
EOF
chmod +x "$scratch/bin/dbus-launch"
tag="quorvanz-session-bus-test-$$"

# Every process that still carries the tag in its environment, but Xvfb.
tagged_processes() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "QUORVANZ_TEST_TAG=$tag" || continue
        echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
}

# run_case NAME HOME-or-"unset" [wrapper...]: the program under Xvfb without a session bus,
# ended by Ctrl+Q; then the checks.
run_case() {
    local name=$1 home=$2
    shift 2
    local home_env=(HOME="$home")
    [[ $home == unset ]] && home_env=(-u HOME)
    start_program_under_xvfb "$@" env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR \
        "${home_env[@]}" PATH="$scratch/bin:$PATH" QUORVANZ_TEST_TAG="$tag" "$program"
    sleep 1
    quit_by_ctrl_q "$name"
    sleep 0.5
    if [[ -e $scratch/dbus-launch-called ]]; then
        echo "FAIL ($name): dbus-launch was called: $(cat "$scratch/dbus-launch-called")"
        exit 1
    fi
    local left
    left=$(tagged_processes)
    if [[ -n $left ]]; then
        echo "FAIL ($name): processes left behind:"
        echo "$left"
        kill $(cut -d' ' -f1 <<<"$left") 2>/dev/null || true
        exit 1
    fi
    echo "ok ($name)"
}

# An empty home stays empty.
mkdir "$scratch/home"
run_case "empty home" "$scratch/home"
written=$(find "$scratch/home" -mindepth 1)
if [[ -n $written ]]; then echo "FAIL (empty home): written into it: $written"; exit 1; fi

# A home that does not exist is not created.
run_case "missing home" "$scratch/missing/home"
if [[ -e $scratch/missing ]]; then echo "FAIL (missing home): it was created"; exit 1; fi

run_case "no HOME" unset

# A read-only home: mounted read-only in a mount namespace of its own where that is allowed
# (root ignores file permissions), else by its permissions.
mkdir "$scratch/readonly"
chmod 555 "$scratch/readonly"
if [[ $(id -u) == 0 ]] && unshare -m true 2>/dev/null; then
    run_case "read-only home" "$scratch/readonly" unshare -m sh -c \
        'mount --bind -o ro "$0" "$0" && exec "$@"' "$scratch/readonly"
else
    run_case "read-only home" "$scratch/readonly"
fi
if [[ -n $(find "$scratch/readonly" -mindepth 1) ]]; then
    echo "FAIL (read-only home): written into it"
    exit 1
fi
echo "PASS: no session bus started, nothing left behind"
