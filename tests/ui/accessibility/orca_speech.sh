#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The real program under the real screen reader, Orca, driven with keys only
# as a blind user drives it, and what Orca says after each step. Orca's
# speech is read from its debug log, written through a pseudo-terminal so
# that it comes line by line; no sound is made. Each step waits for what it
# expects to be said, up to a generous limit, and prints what was said.
# Usage: orca_speech.sh PROGRAM QT_VERSION    (the Qt the program was built with)
set -euo pipefail
program=$1
qt_version=$2
title="Zorvin's Temp Conversion for Orvelle"
source "$(dirname "$0")/../support/accessibility_session.sh"
start_accessibility_session

# Orca releases word a few things differently, each in a form of its own as
# heard from it: the window's title, the echo of a typed character, a push
# button. A release whose forms have not been heard here fails, rather than
# being matched loosely.
orca_release=$(orca --version | grep -oE '[0-9]+' | head -n 1)
case $orca_release in
    43) window_said="$title frame." echo_after=" " ok_said="OK push button." ;;
    48) window_said="$title frame" echo_after="" ok_said="OK button." ;;
    *) fail "what Orca $orca_release says has not been heard here: add its forms" ;;
esac
# Where the outcome is the entry's description (Qt 6.4), where-am-I reads it
# again with the entry; where it is announced (Qt 6.8), where-am-I reads the
# entry alone (result_announcement.cpp).
if [[ $(printf '%s\n' 6.8 "$qt_version" | sort -V | head -n 1) == 6.8 ]]; then
    where_am_i_repeats=0
else
    where_am_i_repeats=1
fi

log=$private_home/orca.log
script -qfec "echo \$\$ >'$private_home/orca.pid'; exec orca --debug-file=/dev/tty" "$log" >/dev/null 2>&1 &
trap 'kill $program_pid $(cat "$private_home/orca.pid" 2>/dev/null) 2>/dev/null || true
      kill $window_manager_pid $x_server_pid 2>/dev/null; wait 2>/dev/null || true; rm -rf "$private_home"' EXIT

# Everything Orca has said, one utterance a line; the lines of an utterance
# that spans several are joined with blanks.
spoken() {
    [[ -f $log ]] || return 0
    tr -d '\r' <"$log" | awk -v q="'" '
        index($0, " - SPEECH OUTPUT: " q) { text = substr($0, index($0, " - SPEECH OUTPUT: " q) + 19); open = 1; next_line = 0 }
        open && next_line { text = text " " $0 }
        open { next_line = 1 }
        open && match(text, q " ?[{[]") { text = substr(text, 1, RSTART - 1); gsub(/  +/, " ", text); print text; open = 0 }'
}
said_before=0
failures=0

# Presses one key (xdotool key syntax), types ("type:TEXT") or starts the
# program ("start"), or with none goes on from where the last step began; then
# it waits until Orca has said each expected phrase (a whole utterance, or
# part of one when it starts with "~") and prints what it said meanwhile. Orca hears each key before the program does, and a key
# pressed before the program has acted on the one before (a menu has opened,
# say) could reach the wrong control: so each step has one key, and the next
# is pressed only once Orca has said what the last one did.
step() {
    local name=$1 key=$2
    shift 2
    [[ -z $key ]] || said_before=$(spoken | wc -l)
    case $key in
        "") ;;
        type:*) xdotool type --delay 60 "${key#type:}" ;;
        start) "$program" & program_pid=$! ;;
        *) xdotool key "$key" ;;
    esac
    local phrase missing deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        missing=
        # Typed text: Orca echoes each character as it hears it.
        [[ $key != type:* || $(said_since | wc -l) -ge $((${#key} - 5)) ]] || missing="the echo of each character"
        for phrase in "$@"; do
            if [[ $phrase == "~"* ]]; then
                said_since | grep -qF -- "${phrase#"~"}" || missing=$phrase
            else
                said_since | grep -qxF -- "$phrase" || missing=$phrase
            fi
        done
        [[ -z $missing ]] && break
        sleep 0.1
    done
    echo "$name: $(said_since | sed "s/.*/'&'/" | paste -sd ' ')"
    if [[ -n $missing ]]; then
        echo "FAIL: $name: Orca did not say '$missing'" >&2
        failures=$((failures + 1))
    fi
}
said_since() { spoken | tail -n +$((said_before + 1)); }
# Fails unless Orca said the whole utterance so many times meanwhile.
said_times() { # PHRASE TIMES WHAT
    local times
    times=$(said_since | grep -cxF -- "$1" || true)
    if ((times != $2)); then
        echo "FAIL: $3: Orca said '$1' $times times, not $2" >&2
        failures=$((failures + 1))
    fi
}
# Fails the step if Orca said this meanwhile.
not_said() {
    if said_since | grep -qF -- "$1"; then
        echo "FAIL: $2: Orca said '$1'" >&2
        failures=$((failures + 1))
    fi
}

program_pid=
step "Orca starts" "" "Screen reader on."
step "the program starts" "start" "$window_said" "Temperature text."

results="Fahrenheit=212 °, Celsius=100 °"
step "typing 212" "type:212" "2$echo_after"
# Orca hears each key before the program does, so a key pressed before a
# menu has opened may reach the entry instead: each step waits for the menu.
# Each outcome is heard once: Orca speaks in order, so an outcome said twice
# is said again before what the next key brings.
step "menu (F10)" "F10" "~Fahrenheit to Celsius"
step "conversion from the menu (Return)" "Return" "Temperature text." "212." "$results"
converted_at=$said_before
step "menu (F10)" "F10" "~Fahrenheit to Celsius"
said_before=$converted_at
said_times "$results" 1 "the conversion, up to the next menu"
step "the same conversion again (Return)" "Return" "$results"
converted_at=$said_before
repeated=()
((where_am_i_repeats == 0)) || repeated=("$results")
step "where am I" "KP_Enter" "Temperature text." "212." "${repeated[@]}"
said_before=$converted_at
said_times "$results" $((1 + where_am_i_repeats)) "the same conversion again, and where am I"
step "menu bar (Alt)" "alt" "~Temp. Conversion"
step "menu bar (Right)" "Right" "~Clear"
step "Clear (Return)" "Return" "Cleared"
cleared_at=$said_before
repeated=()
((where_am_i_repeats == 0)) || repeated=("Cleared.")
step "where am I after Clear" "KP_Enter" "Temperature text." "${repeated[@]}"
said_before=$cleared_at
said_times "Cleared" 1 "Clear, and where am I after it"
said_times "Cleared." $where_am_i_repeats "Clear, and where am I after it"

# Flat review (keypad 8 for the line under review, then 9 for each next
# line, both with NumLock off, as Orca's users press them) goes down the
# window to the picture shown: the thermometer of Clear, with both result
# lines empty, then the one that a conversion has just shown. Qt waits only
# 100 ms for the screen reader to claim a key; on a busy machine a key that
# Orca takes for itself may reach the program as well. Keypad 8 and 9 then
# do nothing in the entry, but keypad "-", which leaves flat review, types a
# "-": new text is typed over the whole entry.
step "flat review after Clear (the entry's line)" "KP_Up" "Temperature"
step "flat review (next line)" "KP_Page_Up" "A thermometer"
step "leaving flat review" "KP_Subtract" "Leaving flat review."
step "selecting the entry's text (Ctrl+A)" "ctrl+a" "~control"
step "typing 100 over it" "type:100" "0$echo_after"
step "menu (F10)" "F10" "~Fahrenheit to Celsius"
step "menu (Down)" "Down" "~Celsius to Fahrenheit"
step "conversion from the menu (Return)" "Return" "Celsius=100 °, Fahrenheit=212 °"
converted_at=$said_before
step "flat review after the conversion (the entry's line)" "KP_Up" "100"
said_before=$converted_at
said_times "Celsius=100 °, Fahrenheit=212 °" 1 "the conversion, up to flat review"
step "flat review (next line)" "KP_Page_Up" "Celsius=100 °"
step "flat review (next line)" "KP_Page_Up" "Fahrenheit=212 °"
step "flat review (next line)" "KP_Page_Up" "A sunny summer day"
step "leaving flat review" "KP_Subtract" "Leaving flat review."

step "selecting the entry's text (Ctrl+A)" "ctrl+a" "~control"
step "typing 1E308 over it" "type:1E308" "8$echo_after"
step "menu (F10)" "F10" "~Fahrenheit to Celsius"
step "menu (Down)" "Down" "~Celsius to Fahrenheit"
report="A run-time error occurred. The number is too far from zero to convert. Enter a temperature closer to zero."
report+=" Arithmetic fault: overflow."
step "overflow (Return)" "Return" "alert $title." "$report" "$ok_said"
reported_at=$said_before
step "error report dismissed (Return)" "Return" "Temperature text." "1E308."
dismissed_at=$said_before
# Orca speaks in order: whatever the dismissal brought would be said before
# where-am-I answers.
step "where am I after the error" "KP_Enter" "Temperature text." "1E308."
said_before=$dismissed_at
not_said "Fahrenheit=" "error report dismissed, and where am I after it"
said_before=$reported_at
said_times "$report" 1 "the error report, up to where am I after it"

[[ $failures -eq 0 ]] || fail_now "$failures steps failed"
echo "all steps passed"
