#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Takes the README's screenshot: the real window in a private X server at
# 96 dpi, after "Fahrenheit to Kelvin" of 212 chosen with the mouse.
# Usage: scripts/screenshot.sh PROGRAM [OUTPUT.png]
set -euo pipefail
program=$1
output=${2:-docs/screenshot.png}
title="Zorvin's Temp Conversion for Orvelle"

source "$(dirname "$0")/x_session.sh"
start_x_session

"$program" &
pid=$!
window=$(wait_for_window "$title")
xdotool windowmove --sync "$window" 40 40
sleep 0.5

read -r X Y WIDTH HEIGHT < <(window_geometry "$window")
xdotool type --window "$window" --delay 50 "212"
# "Temp. Conversion" is the first title on the menu bar; its sixth entry is
# "Fahrenheit to Kelvin". Positions are those of the fixed layout at 96 dpi.
xdotool mousemove $((X + 40)) $((Y + 10))
sleep 0.3
xdotool click 1
sleep 0.5
xdotool key Up Return
sleep 0.5

import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 80))+$((X - 20))+$((Y - 50))" +repage "$output"
kill "$pid"
echo "wrote $output"
