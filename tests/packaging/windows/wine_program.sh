# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Shared by the checks of the Windows program under Wine: sourced, not run.
# A private X server with a window manager, in which the program runs under
# Wine in a prefix of the caller's; closing its window must end it with
# status 0.

source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/x_session.sh"
wine_run=$(dirname "${BASH_SOURCE[0]}")/../../../cmake/wine-run.sh
title="Zorvin's Temp Conversion for Orvelle"
program_class=zorvin-temp-conversion.exe

# Makes SCRATCH_DIR afresh with a Wine prefix in it, holding nothing else (no
# Qt, no MinGW runtime), and unpacks ZIP where a user would, on its drive C:;
# sets prefix, and folder to the unpacked program folder.
unpack_into_fresh_prefix() { # ZIP SCRATCH_DIR
    local unpacked=$2/wine-prefix/drive_c/users/Public/Downloads
    rm -rf "$2"
    mkdir -p "$unpacked"
    prefix=$2/wine-prefix
    python3 -m zipfile -e "$1" "$unpacked"
    folder=$(find "$unpacked" -mindepth 1 -maxdepth 1 -type d)
}

# Starts PROGRAM.exe under Wine in WINE_PREFIX, finding only what it brings
# along, and prints nothing; sets program_pid and program_window. What the
# program writes to standard error goes to LOG if given.
start_program() { # WINE_PREFIX PROGRAM.exe [LOG]
    [[ -n ${DISPLAY:-} ]] || start_x_session
    program_prefix=$1
    WINE_RUN_DISPLAY=$DISPLAY "$wine_run" "$1" none "$2" 2>"${3:-/dev/stderr}" &
    program_pid=$!
    program_window=$(wait_for_window "$title")
}

# The visible windows of the program: its own, and a menu or a message box
# while one is open.
program_windows() {
    xdotool search --onlyvisible --class "^$program_class\$" 2>/dev/null | sort || true
}

# Waits until the program shows COUNT windows, or LISTER lists COUNT.
wait_for_window_count() { # COUNT WHAT [LISTER]
    local lister=${3:-program_windows}
    for _ in $(seq 300); do
        (($($lister | wc -l) == $1)) && return 0
        sleep 0.1
    done
    fail_now "$2: $($lister | wc -l) windows shown, expected $1"
}

# Waits for the program's error report and prints its window: the window
# besides the program's that bears its title. Counting windows is not
# enough: the list that ran the command may still be closing when the report
# shows, and it bears no title.
wait_for_report() { # WHAT
    local window
    for _ in $(seq 300); do
        for window in $(program_windows); do
            [[ $window != "$program_window" && $(xdotool getwindowname "$window" 2>/dev/null) == "$title" ]] &&
                { echo "$window"; return 0; }
        done
        sleep 0.1
    done
    fail_now "$1: no report shown"
}

# Closes REPORT with Return, as a user does, and waits until the keyboard is
# back in the program's window.
dismiss_report() { # REPORT
    wait_for_focus "$1" "the report"
    xdotool key Return
    wait_for_window_count 1 "after the report"
    wait_for_focus "$program_window" "after the report"
}

# Ctrl+C in the entry copies the converted value as a number; before it, a
# marker. Prints what the clipboard then holds. xclip stays behind to serve
# the marker until the program takes the clipboard: it must not hold this
# function's output open meanwhile. A key sent just after the list has
# closed is lost now and then under Wine on a busy machine, so while the
# marker stays, Ctrl+C is pressed again every 3 seconds (a copy made twice
# is the same copy); a program that never copies still fails after 30.
converted_value() {
    printf 'nothing copied' | xclip -selection clipboard >/dev/null 2>&1
    local value until=$((SECONDS + 30)) next_press=$SECONDS presses=0
    while ((SECONDS < until)); do
        if ((SECONDS >= next_press)); then
            ((presses++ == 0)) || echo "Ctrl+C brought no copy: pressed again" >&2
            xdotool key ctrl+c
            next_press=$((SECONDS + 3))
        fi
        # xclip waits for the clipboard's owner without end: bounded here.
        value=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [[ $value != 'nothing copied' ]] && break
        sleep 0.1
    done
    echo "$value"
}

# Types TEXT into the entry and runs the conversion at PLACE (1 to 6; the
# first, Fahrenheit to Celsius, if not given) of F10's list.
convert_entry() { # TEXT [PLACE]
    xdotool key ctrl+a
    xdotool type "$1"
    xdotool key F10
    wait_for_window_count 2 "F10"
    for ((place = 1; place < ${2:-1}; place++)); do
        xdotool key Down
    done
    xdotool key Return
}

# Closes the window as a user does and expects the program to end with 0.
close_program() {
    local status=0
    close_window_and_wait "$program_pid" "$program_window" || status=$?
    "$wine_run" "$program_prefix" none --end-session
    [[ $status -eq 0 ]] || fail_now "exit status $status"
}
