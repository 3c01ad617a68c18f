#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The portable .zip as a Windows user meets it: unpacked into a fresh Wine
# prefix that holds nothing else (no Qt, no MinGW runtime), the program starts
# and is used from the keyboard. Its window has the title and the client
# size; F10 opens the list; a conversion shows its result (read back through
# the clipboard with Ctrl+C) and its picture; a number too large brings the
# overflow report, after which the program goes on; closing the window ends
# it with status 0.
# Usage: program_from_zip.sh ZIP SCRATCH_DIR
set -euo pipefail
zip=$1 scratch=$2
source "$(dirname "$0")/wine_program.sh"

unpack_into_fresh_prefix "$zip" "$scratch"
start_program "$prefix" "$folder/zorvin-temp-conversion.exe"

# The top-level X window holds the menu bar and the 298 x 394 client area.
read -r _ _ width height < <(window_geometry "$program_window")
[[ $width -eq 298 ]] || fail_now "window width $width, expected 298"
((height > 394 && height < 394 + 60)) || fail_now "window height $height: expected 394 plus a menu bar"

activate_window "$program_window"
wait_for_window_count 1 "at start"
screenshot() { import -window "$program_window" "$1"; }
colours() { convert "$1" -format %k info:; }
screenshot "$scratch/start.png"

convert_entry 100
wait_for_window_count 1 "after the conversion"
value=$(converted_value)
[[ $value == 38 ]] || fail_now "100 converted to '$value', expected 38"
# A picture is a painting of thousands of colours; the window's text and
# controls have a few hundred. The conversion shows its own picture in place
# of the one at start.
screenshot "$scratch/converted.png"
for shot in start converted; do
    (($(colours "$scratch/$shot.png") > 1000)) || fail_now "no picture in the window ($shot.png): $(colours "$scratch/$shot.png") colours"
done
changed=$(compare -metric AE "$scratch/start.png" "$scratch/converted.png" null: 2>&1 || true)
((${changed%%.*} > 1000)) || fail_now "the picture did not change with the conversion: $changed pixels differ"

# A number beyond a double's range: the report, over the window.
convert_entry 1E309
report=$(wait_for_report "1E309")
dismiss_report "$report"
kill -0 "$program_pid" 2>/dev/null || fail_now "the program ended after the report"
value=$(converted_value)
[[ $value == 38 ]] || fail_now "after the report the value reads '$value', expected the earlier 38"
convert_entry 212
wait_for_window_count 1 "after the conversion"
value=$(converted_value)
[[ $value == 100 ]] || fail_now "212 converted to '$value' after the report, expected 100"

close_program
echo "1 passed, 0 failed"
