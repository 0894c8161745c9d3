#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures of the lesson material, made by the program's own snapshot (Ctrl+S) under Xvfb,
# so that they show what the program shows: the rocket approaching at v/c 0,6 at
# its start, at v/c 0,8 at the three key moments (keys 1, 2, 3), and at v/c 0,8 at the start in
# the two other worlds of the model switch (key M); pixel for pixel, once in German for
# docs/unterricht.md (lesson-*.png) and once in English for docs/lesson.md (lesson-*-en.png).
# The rocket and the speed slider are chosen by mouse, the rest by keys.
#   tools/lesson_pictures.sh [PROGRAM] [OUTPUT_DIR]
# Needs xvfb and xdotool (tools/packages-test.txt).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build/release/quorvanz}
output=${2:-$root/docs}

source "$root/tools/xvfb.sh"
scratch=$(mktemp -d)
trap 'stop_program_under_xvfb; rm -rf "$scratch"' EXIT
# Ctrl+S saves into the pictures folder that XDG's user-dirs.dirs names: a scratch folder here.
mkdir -p "$scratch/config" "$scratch/pictures"
echo "XDG_PICTURES_DIR=\"$scratch/pictures\"" >"$scratch/config/user-dirs.dirs"
export XDG_CONFIG_HOME=$scratch/config

keys() { xdotool key --delay 40 "$@"; sleep 0.3; }
snapshot() { # NAME: Ctrl+S, then the new file under NAME in the output folder
    local before after
    before=$(ls "$scratch/pictures" | wc -l)
    keys ctrl+s
    for _ in $(seq 50); do
        after=$(ls "$scratch/pictures" | wc -l)
        ((after > before)) && break
        sleep 0.1
    done
    ((after > before)) || { echo "FAIL: Ctrl+S saved no picture for $1" >&2; exit 1; }
    mv "$scratch/pictures/$(ls -t "$scratch/pictures" | head -n 1)" "$output/$1"
    echo "saved $output/$1"
}

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; } # a design point (k = 1)
pictures() { # LANGUAGE SUFFIX: the six pictures in that language, named lesson-*SUFFIX.png
    local suffix=$2
    start_program_under_xvfb "$program" --zoom 1 --lang "$1"
    sleep 1
    keys i                                 # the simulation
    click $((8 + 104 + 8)) $((432 + 108 + 8)) # the rocket
    click $((8 + 392 + 17 + 5)) $((432 + 72 + 41 + 6)) # the speed slider's left arrow: focus
    keys Home $(printf 'Right %.0s' $(seq 30)) # v/c 0,6
    mkdir -p "$output"
    snapshot "lesson-approach-0.6$suffix.png"
    keys $(printf 'Right %.0s' $(seq 20)) # v/c 0,8
    keys 1
    snapshot "lesson-front-at-observer-0.8$suffix.png"
    keys 2
    snapshot "lesson-equal-parts-0.8$suffix.png"
    keys 3
    snapshot "lesson-rear-at-observer-0.8$suffix.png"
    keys r # back to the start
    keys m
    snapshot "lesson-no-contraction-0.8$suffix.png"
    keys m
    snapshot "lesson-no-light-time-0.8$suffix.png"
    keys m
    stop_program_under_xvfb
}

pictures de ""
pictures en -en
