#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two instances of the program sharing a home save their snapshots at the same moment, round
# after round, so that both pick the same time in the file name: no snapshot may overwrite
# another. Under one Xvfb, Ctrl+S goes to both windows at once; after ROUNDS rounds the
# pictures folder must hold 2 × ROUNDS complete pictures.   snapshot_race_test.sh PROGRAM [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")
rounds=${2:-10}
source "$here/x11_helpers.sh"
scratch=$(mktemp -d)
second_pid=""
cleanup() {
    [[ -n $second_pid ]] && kill "$second_pid" 2>/dev/null
    stop_program_under_xvfb
    rm -rf "$scratch"
    return 0
}
trap cleanup EXIT

mkdir -p "$scratch/home/Pictures" "$scratch/config"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config
start_program_under_xvfb "$program"
first=$window
LC_ALL= LC_NUMERIC= LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$program" &
second_pid=$!
second=""
for _ in $(seq 300); do
    second=$(xdotool search --onlyvisible --name '^Sichtbarkeit der Quorvanz$' 2>/dev/null |
        grep -vx "$first" | head -n 1 || true)
    [[ -n $second ]] && break
    sleep 0.1
done
if [[ -z $second ]]; then echo "FAIL: the second window did not appear"; exit 1; fi
sleep 1

count() { find "$scratch/home/Pictures" -maxdepth 1 -name 'quorvanz_*.png' | wc -l; }
for round in $(seq "$rounds"); do
    xdotool key --window "$first" ctrl+s &
    key1=$!
    xdotool key --window "$second" ctrl+s &
    key2=$!
    wait "$key1" "$key2"
    # Both saved, or one overwrote the other and the count stays short: 5 s at most.
    for _ in $(seq 50); do
        (($(count) >= 2 * round)) && break
        sleep 0.1
    done
done
files=$(count)
names=$(find "$scratch/home/Pictures" -maxdepth 1 -name 'quorvanz_*.png' -printf '%f\n' | sort)
leftovers=$(find "$scratch/home/Pictures" -mindepth 1 ! -name 'quorvanz_*.png')
if [[ $files != $((2 * rounds)) ]]; then
    echo "FAIL: $files pictures for $((2 * rounds)) saves:"
    printf '%s\n' "$names"
    exit 1
fi
if [[ -n $leftovers ]]; then echo "FAIL: left behind: $leftovers"; exit 1; fi
for f in $names; do
    if ! identify "$scratch/home/Pictures/$f" >/dev/null 2>&1; then
        echo "FAIL: $f is no complete picture"
        exit 1
    fi
done
echo "PASS: $files pictures for $((2 * rounds)) saves, none overwritten ($(printf '%s\n' "$names" |
    grep -c '_[0-9]\.png$' || true) with a number added)"
