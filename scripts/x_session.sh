# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# A private X server at 96 dpi with a window manager, ended with the script.

# Says what failed and ends the script: what follows needs what failed.
# Named apart from the packaging checks' fail (check_lib.sh), which counts a
# fault and goes on, so that a script that sources both keeps each meaning.
fail_now() {
    echo "FAIL: $*" >&2
    exit 1
}

# The scripts that use a session end at the first command that fails outside
# a check (set -e), which would otherwise end them without a word; inside a
# function too (errtrace).
set -o errtrace
trap 'echo "FAIL: line $LINENO of ${BASH_SOURCE[0]:-$0}: \"$BASH_COMMAND\" ended with status $?" >&2' ERR

start_x_session() {
    local log
    log=$(mktemp)
    trap 'kill $window_manager_pid $x_server_pid 2>/dev/null; wait $window_manager_pid $x_server_pid 2>/dev/null || true' EXIT
    unset QT_QPA_PLATFORM
    # Started afresh should the window manager end before it has taken the
    # screen, which it has been seen to do, rarely, on a heavily loaded
    # machine, unable to open a display that its server had just named; what
    # both said is shown if it never comes up.
    for _ in 1 2 3; do
        start_x_server_and_window_manager "$log" && { rm -f "$log"; return; }
        kill $window_manager_pid $x_server_pid 2>/dev/null || true
        wait $window_manager_pid $x_server_pid 2>/dev/null || true
    done
    fail_now "the window manager did not start: $(cat "$log")"
}

# One try of start_x_session; fails if the window manager ends first.
start_x_server_and_window_manager() {
    # The server picks a free display itself and names it once it listens,
    # so that sessions started one after another never meet a dying one.
    local log=$1 ready display
    ready=$(mktemp -u)
    mkfifo "$ready"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$ready" >"$log" 2>&1 &
    x_server_pid=$!
    read -r -t 30 display <"$ready" || fail_now "Xvfb did not start: $(cat "$log")"
    rm -f "$ready"
    export DISPLAY=":$display"
    openbox >>"$log" 2>&1 &
    window_manager_pid=$!
    for _ in $(seq 300); do
        wmctrl -m >/dev/null 2>&1 && return 0
        kill -0 "$window_manager_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Prints the id of the first window with this exact title once it is mapped
# and the window manager has framed it (and so offers its actions). The limit
# is far beyond what a sanitizer build takes to come up on a busy machine.
wait_for_window() {
    local window=
    # Looked for again and again rather than with xdotool's --sync, which
    # gives up with an X error when another window goes while it looks (as
    # Wine's short-lived windows do on a busy machine).
    for _ in $(seq 1800); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || fail_now "no window \"$1\""
    for _ in $(seq 300); do
        xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
        sleep 0.1
    done
    xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '=' || fail_now "the window manager did not take the window"
    echo "$window"
}

# Waits until WINDOW holds the keyboard focus. A key sent before then goes
# to whichever window had it: right after a dialog closes, the one that
# closed, while the window manager and the program hand the focus back.
# With "activate", asks the window manager each second to activate WINDOW,
# as a click on it would, in case it had not yet taken the window.
wait_for_focus() { # WINDOW WHAT [activate]
    focus_comes_to "$1" "${3:-}" || fail_now "$2: the keyboard focus is on window $(focused_window), not on $1"
}

# Whether WINDOW holds the keyboard focus within 30 seconds, as
# wait_for_focus waits for it, for a window that may go meanwhile.
focus_comes_to() { # WINDOW [activate]
    for attempt in $(seq 300); do
        [[ $(focused_window) == "$1" ]] && return 0
        [[ ${2:-} == activate ]] && ((attempt % 10 == 1)) && { xdotool windowactivate "$1" 2>/dev/null || true; }
        sleep 0.1
    done
    return 1
}

activate_window() { wait_for_focus "$1" "activating window $1" activate; }

focused_window() { xdotool getwindowfocus 2>/dev/null || echo none; }

# Prints the window's left, top (on the screen, inside the frame), width and height.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                             /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# Closes the window through the window manager as a user does, waits for the
# process to end, and returns its exit status. The window manager may not
# have taken the window under its management yet: the close request is
# repeated each second until the process ends. Generous: a sanitizer build,
# or Wine, on a busy machine takes a while to tear down.
close_window_and_wait() { # PID WINDOW
    for attempt in $(seq 600); do
        kill -0 "$1" 2>/dev/null || break
        ((attempt % 10 == 1)) && { wmctrl -i -c "$2" 2>/dev/null || true; }
        sleep 0.1
    done
    if kill -0 "$1" 2>/dev/null; then
        kill "$1"
        fail_now "the program did not end when its window was closed"
    fi
    local status=0
    wait "$1" || status=$?
    return "$status"
}
