#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the projector screen measures (projector_screen_test.cpp) on a real X server: Xvfb with a
# screen of the size given, the window in full screen on it.
#   projector_screen_test.sh WIDTHxHEIGHT TEST_PROGRAM
set -euo pipefail
screen=$1
tests=$2
source "$(dirname "${BASH_SOURCE[0]}")/../tools/xvfb.sh"
trap stop_program_under_xvfb EXIT
xvfb_screen=$screen start_xvfb
LC_ALL= LC_NUMERIC= LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$tests"
