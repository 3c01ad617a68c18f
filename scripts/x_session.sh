# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# A private X server at 96 dpi with a window manager, ended with the script.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_x_session() {
    local display
    for display in $(seq 90 140); do
        [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] || break
    done
    Xvfb ":$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
    x_server_pid=$!
    export DISPLAY=":$display"
    trap 'kill $window_manager_pid $x_server_pid 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
    unset QT_QPA_PLATFORM
    openbox >/dev/null 2>&1 &
    window_manager_pid=$!
    for _ in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 && break
        sleep 0.1
    done
}

# Prints the id of the first window with this exact title once it is mapped.
wait_for_window() {
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || fail "no window \"$1\""
    echo "$window"
}

# Prints the window's left, top (on the screen, inside the frame), width and height.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                             /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
