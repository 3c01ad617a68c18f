# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# A private Wayland compositor, weston on its headless back-end, with a seat
# whose keyboard and mouse a script works (tests/ui/support/weston_typing_seat.cpp),
# ended with the script. Qt clients started afterwards run on the wayland
# platform only.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Usage: start_wayland_session TYPING_SEAT_MODULE
start_wayland_session() {
    # A runtime folder of our own (mktemp makes it 0700, as clients require)
    # holds the socket, so that sessions never meet each other or a desktop.
    wayland_runtime=$(mktemp -d)
    chmod 0700 "$wayland_runtime"
    export XDG_RUNTIME_DIR=$wayland_runtime
    export WAYLAND_DISPLAY=tempconv-weston
    export TEMPCONV_WESTON_INPUT=$wayland_runtime/input
    mkfifo "$TEMPCONV_WESTON_INPUT"
    weston_log=$wayland_runtime/weston.log
    # No idle time: the shell would otherwise lock the screen on a slow run.
    # The log records every protocol message, which the checks read.
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
        --modules="$(realpath "$1")" --log="$weston_log" --logger-scopes=log,proto >/dev/null 2>&1 &
    compositor_pid=$!
    trap stop_wayland_session EXIT
    for _ in $(seq 300); do
        [[ -S $wayland_runtime/$WAYLAND_DISPLAY ]] && break
        kill -0 "$compositor_pid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -S $wayland_runtime/$WAYLAND_DISPLAY ]] || fail "weston did not start: $(tail -n 5 "$weston_log" 2>&1)"
    # The pointer waits on the shell's panel, where no window goes, so that it
    # enters no window unless a check moves it there.
    move_pointer 0 0
    # No X server to fall back to, and no platform but Wayland.
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland
}

# Clients that a script started and appended to wayland_client_pids end
# first, so that none outlives its compositor. A failed check also shows the
# compositor's own end of its log.
wayland_client_pids=()
stop_wayland_session() {
    local status=$?
    kill "${wayland_client_pids[@]}" "$compositor_pid" 2>/dev/null || true
    wait "${wayland_client_pids[@]}" "$compositor_pid" 2>/dev/null || true
    if [[ $status -ne 0 ]]; then
        echo "weston's log, without the protocol:" >&2
        grep -av '\[proto\]' "$weston_log" | tail -n 20 >&2
    fi
    rm -rf "$wayland_runtime"
}

# Waits until the compositor has given the keyboard focus to the window with
# this exact title.
wait_for_wayland_focus() {
    for _ in $(seq 300); do
        wayland_focus_is "$1" && return 0
        sleep 0.1
    done
    fail "the window \"$1\" never got the keyboard focus"
}

wayland_focus_is() {
    [[ $(grep -a 'typing seat: keyboard focus on' "$weston_log" | tail -n 1) == *"top-level window '$1'"* ]]
}

# Types on the session's keyboard. Each argument is a key, or keys joined by
# "+" that are held down in order and let go in reverse (leftctrl+q). Names
# are those of the kernel's input codes, keys without KEY_ (f10, esc, enter,
# 2), mouse buttons with BTN_ (btn_left).
type_keys() {
    local chord
    for chord; do
        press_keys "$chord"
        release_keys "$chord"
    done
}

# Holds a chord down, as type_keys does, until release_keys: a client that
# answers a key with a grab (a menu) names the press's serial, which the
# compositor honours only while no later key event has happened.
press_keys() {
    local code
    for code in $(key_codes "$1"); do echo "press $code"; done >"$TEMPCONV_WESTON_INPUT"
}

release_keys() {
    local code
    for code in $(key_codes "$1" | tac); do echo "release $code"; done >"$TEMPCONV_WESTON_INPUT"
}

key_codes() {
    local key code
    local -a keys
    IFS=+ read -ra keys <<<"$1"
    for key in "${keys[@]}"; do
        code=$(awk -v name="${key^^}" '$1 == "#define" && ($2 == "KEY_" name || $2 == name) { print $3 }' \
            /usr/include/linux/input-event-codes.h)
        [[ $code =~ ^(0x[0-9a-f]+|[0-9]+)$ ]] || fail "no key \"$key\""
        echo $((code))
    done
}

# Moves the pointer to a point of the screen.
move_pointer() {
    echo "move $1 $2" >"$TEMPCONV_WESTON_INPUT"
}
