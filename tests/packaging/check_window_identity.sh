#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# Starts the program in a private X server and checks that its window is the
# one the menu entry promises: the title is the entry's Name, the WM_CLASS
# instance is the entry's StartupWMClass (so task switchers group the window
# under the entry), and the window carries the 32x32 icon.
# Usage: check_window_identity.sh PROGRAM DESKTOP_FILE
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"
source "$(dirname "$0")/../../scripts/x_session.sh"

program=$1 desktop=$2
name=$(desktop_key "$desktop" Name)

start_x_session
"$program" &
program_pid=$!
# xdotool matches titles as regular expressions: the Name is taken literally.
# shellcheck disable=SC2001,SC2016
title_pattern=$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$name")
window=$(wait_for_window "$title_pattern")

# WM_CLASS(STRING) = "instance", "class"
instance=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
expect_equal "WM_CLASS instance" "$(desktop_key "$desktop" StartupWMClass)" "$instance"
# Read whole first: grep -q ends at its first match, and under pipefail the
# writer it leaves behind on a long answer fails the pipe.
icons=$(xprop -id "$window" _NET_WM_ICON)
grep -q 'Icon (32 x 32)' <<<"$icons" || fail "the window carries no 32x32 icon"

# Ended before the X server goes, so that it does not see the server vanish.
kill "$program_pid"
wait "$program_pid" || true
finish
