#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# What a UI Automation client hears of the program of the portable .zip,
# under Wine: a stand-in uiautomationcore.dll (uia_recorder.cpp) in the
# prefix's system folder, loaded in place of Wine's own, records every
# notification the program raises, with the window its element comes from.
# The window test uia_notification_test shows, on the window itself, what
# the program hands over after every command, the child window that serves
# its element, and how it answers a client that stops listening or a raise
# that fails. Here the program as users download it finds the system's
# functions by name and calls them as Windows declares them: a conversion,
# Clear and a conversion after an error report are each heard once, with
# their text, kind, processing and activity, from a window of the program's;
# nothing is heard while the report is open, nor while the system says that
# no client listens.
# Usage: notifications_from_zip.sh ZIP SCRATCH_DIR RECORDER_DLL
set -euo pipefail
zip=$1 scratch=$2 recorder=$3
source "$(dirname "$0")/wine_program.sh"

unpack_into_fresh_prefix "$zip" "$scratch"
# The prefix is made first, so that the stand-in replaces Wine's DLL in it.
"$wine_run" "$prefix" none wineboot.exe --init
cp "$recorder" "$prefix/drive_c/windows/system32/uiautomationcore.dll"
export WINEDLLOVERRIDES=uiautomationcore=n
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
record=$scratch/notifications.txt not_listening=$scratch/not-listening
TEMPCONV_UIA_RECORD=$(windows_path "$record")
TEMPCONV_UIA_NOT_LISTENING=$(windows_path "$not_listening")
export TEMPCONV_UIA_RECORD TEMPCONV_UIA_NOT_LISTENING
: >"$record"

start_program "$prefix" "$folder/zorvin-temp-conversion.exe"
activate_window "$program_window"
wait_for_window_count 1 "at start"

notifications() { grep -c '^notification' "$record" || true; }
# Waits until COUNT notifications have been recorded.
wait_for_notifications() { # COUNT WHAT
    for _ in $(seq 300); do
        (($(notifications) >= $1)) && return 0
        sleep 0.1
    done
    fail_now "$2: $(notifications) notifications, expected $1"
}
# The conversion has run once its number is on the clipboard: whatever it
# raised has been recorded by then.
expect_value() { # VALUE WHAT
    local value
    value=$(converted_value)
    [[ $value == "$1" ]] || fail_now "$2: the value reads '$value', expected $1"
}
# Right leaves the list for Clear on the bar; Return, sent while the list was
# still closing, was lost now and then on a busy machine under Wine.
clear_window() {
    xdotool key F10
    wait_for_window_count 2 "F10"
    xdotool key Right
    wait_for_window_count 1 "Right, from the list to Clear"
    xdotool key Return
}

d=' °'
expected=()
# Runs conversion PLACE on TEXT, whose outcome is OUTCOME and whose converted
# value is VALUE; HEARD is yes if a client hears it.
convert_and_expect() { # TEXT PLACE OUTCOME VALUE HEARD
    convert_entry "$1" "$2"
    wait_for_window_count 1 "after conversion $2"
    expect_value "$4" "$1 through conversion $2"
    if [[ $5 == yes ]]; then
        expected+=("$3")
        wait_for_notifications ${#expected[@]} "$1 through conversion $2"
    fi
    (($(notifications) == ${#expected[@]})) || fail_now "after $1 through conversion $2: $(notifications) notifications, expected ${#expected[@]}"
}

convert_and_expect 212 1 "Fahrenheit=212$d, Celsius=100$d" 100 yes
clear_window
expected+=("Cleared")
wait_for_notifications ${#expected[@]} "Clear"

# A number beyond a double's range: the report, and nothing heard while it is
# open or when it closes.
convert_entry 1E309
report=$(wait_for_report "1E309")
(($(notifications) == ${#expected[@]})) || fail_now "$(notifications) notifications while the report is open, expected ${#expected[@]}"
dismiss_report "$report"
kill -0 "$program_pid" 2>/dev/null || fail_now "the program ended after the report"
convert_and_expect 100 2 "Celsius=100$d, Fahrenheit=212$d" 212 yes

# The system says that no client listens: the program asks it, and raises
# nothing.
touch "$not_listening"
convert_and_expect 37 4 "" 310 no
close_program

# Each outcome once, in order, handed to the system's function as a command's
# outcome (kind ActionCompleted, 2; processing ImportantMostRecent, 1): the
# program's own declaration of the function, which the window test shares,
# against Windows'. With the program's one activity, from a window whose
# parent is the program's window.
cat "$record"
mapfile -t lines < <(grep '^notification' "$record")
((${#lines[@]} == ${#expected[@]})) || fail_now "${#lines[@]} notifications, expected ${#expected[@]}"
for index in "${!lines[@]}"; do
    IFS=$'\t' read -r _ text kind processing activity window parent <<<"${lines[index]}"
    what="notification $((index + 1)) ('$text')"
    [[ $text == "${expected[index]}" ]] || fail_now "$what: expected '${expected[index]}'"
    [[ $kind == 2 && $processing == 1 ]] || fail_now "$what: kind $kind, processing $processing"
    [[ $activity == CommandOutcome ]] || fail_now "$what: activity '$activity'"
    [[ $window != 0 ]] || fail_now "$what: no window behind the element"
    [[ $parent == "$title" ]] || fail_now "$what: the window's parent is '$parent', not the program's window"
done
echo "1 passed, 0 failed"
