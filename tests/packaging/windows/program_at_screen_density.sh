#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The program of the portable .zip on a screen of DPI dots per inch, set as
# Windows' display scaling sets it (LogPixels in the registry), under Wine:
# the window's client area is 298 x 394 layout pixels at DPI / 96 device
# pixels each, its picture is drawn from the art made for that density (the
# 1x art pixel for pixel at 96, the 2x art above), its frame offers neither
# resizing nor maximizing, and Qt says nothing about DPI awareness, which the
# program's manifest has set before Qt starts.
# Usage: program_at_screen_density.sh ZIP SCRATCH_DIR DPI WINDOW_FRAME.exe PICTURES_DIR
set -euo pipefail
zip=$1 scratch=$2 dpi=$3 window_frame=$4 pictures=$5
source "$(dirname "$0")/wine_program.sh"
source "$(dirname "$0")/../check_lib.sh"

unpack_into_fresh_prefix "$zip" "$scratch"

wine_wait() { WINE_RUN_WAIT=1 "$wine_run" "$prefix" none "$@" >/dev/null; }
wine_wait reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
wine_wait reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f
# Qt's warnings go to standard error rather than to the debugger; Wine hands
# a program variables named QT_* only from the registry.
wine_wait reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f

log=$scratch/program.log
start_program "$prefix" "$folder/zorvin-temp-conversion.exe" "$log"

# Layout pixels to device pixels at this density.
device() { echo $(($1 * dpi / 96)); }
read -r _ _ width height < <(window_geometry "$program_window")
expect_equal "window width" "$(device 298)" "$width"
((height > $(device 394) && height < $(device 394) + $(device 40))) ||
    fail "window height $height: expected $(device 394) plus a menu bar"

expect_equal "the window's frame" "resizable: no
maximizable: no" "$(WINE_RUN_DISPLAY=$DISPLAY "$wine_run" "$prefix" none "$window_frame" "$title" | tr -d '\r')"

# The picture square, 200 x 200 layout pixels at 48, 184 in the client area,
# which fills the window below the menu bar. Where it takes the 1x art as it
# is, it must match it pixel for pixel (Qt and ImageMagick both decode with
# libjpeg's exact integer method); where it shrinks the 2x art, it must be
# much nearer (measured: three times) to the 2x art shrunk than to the 1x
# art enlarged; Qt and ImageMagick shrink with different filters.
side=$(device 200)
square="${side}x${side}+$(device 48)+$((height - $(device 394) + $(device 184)))"
shown=$scratch/shown.png
distance() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -E 's/.*\((.*)\)/\1/' || true; }
if ((dpi == 96)); then
    sharp=$pictures/slot6.jpg
    blurred=
else
    sharp=$scratch/2x-shrunk.png blurred=$scratch/1x-enlarged.png
    convert "$pictures/slot6@2x.jpg" -resize "${side}x${side}!" "$sharp"
    convert "$pictures/slot6.jpg" -resize "${side}x${side}!" "$blurred"
fi
# The picture is decoded at its first paint and shown by the paint after it:
# grabbed until it is there.
for _ in $(seq 300); do
    import -window "$program_window" -crop "$square" +repage "$shown"
    to_sharp=$(distance "$shown" "$sharp")
    awk -v d="$to_sharp" 'BEGIN { exit !(d < 0.02) }' && break
    sleep 0.2
done
if [[ -z $blurred ]]; then
    changed=$(compare -metric AE "$shown" "$sharp" null: 2>&1 || true)
    expect_equal "pixels of the picture ($shown) unlike the 1x art" 0 "$changed"
else
    to_blurred=$(distance "$shown" "$blurred")
    echo "picture: $to_sharp from the 2x art shrunk, $to_blurred from the 1x art enlarged (RMSE)"
    awk -v s="$to_sharp" -v b="$to_blurred" 'BEGIN { exit !(s < 0.02 && s * 2 < b) }' ||
        fail "the picture ($shown) is not the 2x art: $to_sharp from it, $to_blurred from the 1x art enlarged"
fi

close_program
# Two messages are Wine's own: it lacks EnableNonClientDpiScaling, which Qt
# reports for every window, and it knows no per-monitor version 2 context,
# refusing it as an invalid parameter (87 = 0x57) even in a program without
# a manifest. Windows, where the manifest has set the awareness, refuses
# Qt's call as denied, which Qt leaves unsaid; any other message is a
# conflict.
dpi_messages=$(grep -a -i 'dpi' "$log" | grep -v -e 'EnableNonClientDpiScaling() failed' \
    -e 'SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) failed: COM error 0x57 ' || true)
expect_equal "Qt's messages on DPI awareness" "" "$dpi_messages"
finish
