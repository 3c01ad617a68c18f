#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Starts the program at a scale of 2 in a real X server under a window
# manager and grabs its window as the server holds it: the picture square,
# 400 x 400 device pixels, must show the 2x art pixel for pixel (ImageMagick
# decodes the JPEG with the same libjpeg as Qt, so no tolerance is needed),
# not the 1x art blown up.
set -euo pipefail
program=$1
art=$2
title="Zorvin's Temp Conversion for Orvelle"
scale=2

source "$(dirname "$0")/../../../scripts/x_session.sh"
start_x_session
# Kept for a look when the check fails.
grab=$(mktemp --suffix=.png)

QT_SCALE_FACTOR=$scale "$program" &
program_pid=$!
window=$(wait_for_window "$title")

# The client area, 298 x 394 layout pixels, fills the window below the menu
# bar; the picture square lies at 48, 184 in it.
read -r _ _ width height < <(window_geometry "$window")
[[ $width -eq $((298 * scale)) ]] || fail_now "window width $width, expected $((298 * scale))"
square="$((200 * scale))x$((200 * scale))+$((48 * scale))+$((height - (394 - 184) * scale))"

# The picture is decoded at its first paint and shown by the paint after it:
# grab until it is there.
for _ in $(seq 50); do
    import -window "$window" -crop "$square" +repage "$grab"
    differing=$(compare -metric AE "$grab" "$art" null: 2>&1 || true)
    [[ $differing == 0 ]] && break
    sleep 0.2
done
[[ $differing == 0 ]] || fail_now "$differing pixels of the picture square ($grab) differ from $art"
rm -f "$grab"
kill "$program_pid"
echo "1 passed, 0 failed"
