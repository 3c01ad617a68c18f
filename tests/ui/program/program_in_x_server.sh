#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Starts the program on its own in a real X server (96 dpi) under a window
# manager, checks the title and client size of its window, closes the window
# the way a user does, and expects the process to end with status 0.
set -euo pipefail
program=$1
title="Zorvin's Temp Conversion for Orvelle"

source "$(dirname "$0")/../../../scripts/x_session.sh"
start_x_session

"$program" &
pid=$!
window=$(wait_for_window "$title")

# The top-level X window holds the menu bar and the 298 x 394 client area.
read -r _ _ width height < <(window_geometry "$window")
[[ $width -eq 298 ]] || fail_now "window width $width, expected 298"
(( height > 394 && height < 394 + 60 )) || fail_now "window height $height: expected 394 plus a menu bar"
[[ $(xprop -id "$window" WM_NAME) == *"\"$title\""* ]] || fail_now "title: $(xprop -id "$window" WM_NAME)"
# A fixed size: the window manager offers no maximize or resize, but close.
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
[[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail_now "no close command: $actions"
[[ $actions != *_NET_WM_ACTION_MAXIMIZE* && $actions != *_NET_WM_ACTION_RESIZE* ]] || fail_now "resizable: $actions"

close_window_and_wait "$pid" "$window" && status=0 || status=$?
[[ $status -eq 0 ]] || fail_now "exit status $status"
echo "1 passed, 0 failed"
