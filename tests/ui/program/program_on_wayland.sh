#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Starts the program on its own as a native client of a Wayland compositor
# and uses it with the compositor's mouse and keyboard, as a person would:
# the window gets the focus and asks for a fixed size, F10 opens its menu, and
# closing the window from its title bar ends the program with status 0.
# What the program asks of the compositor is read from the protocol log.
# Usage: program_on_wayland.sh TYPING_SEAT_MODULE PROGRAM
set -euo pipefail
program=$2
title="Zorvin's Temp Conversion for Orvelle"

source "$(dirname "$0")/../../../scripts/wayland_session.sh"
start_wayland_session "$1"

last_logged() { grep -aoP "$1" "$weston_log" | tail -n 1; }
count_logged() { grep -acP "$1" "$weston_log" || true; }

"$program" &
pid=$!
wayland_client_pids+=("$pid")
wait_for_wayland_focus "$title"
[[ $(last_logged 'keyboard focus on \K.*') == "top-level window '$title' of org.zorvin.TempConversion at "* ]] ||
    fail "the window does not name the program's desktop file: $(last_logged 'keyboard focus on \K.*')"

# A fixed size: the smallest and largest size the window asks for are one
# size, and its content is 298 wide and 394 high plus a menu bar. weston draws
# no frame, so Qt draws one into the window's surface around the content: the
# frame is the window's geometry, and the content the part of it that the
# window tells the compositor is opaque (Qt leaves its frame out). The size is
# asked for in the window geometry's coordinates, as the protocol wants and
# Qt 6.8 does, or as the content's size, as Qt 6.4 does.
min_size=$(last_logged 'xdg_toplevel@\d+\.set_min_size\(\K\d+, \d+')
max_size=$(last_logged 'xdg_toplevel@\d+\.set_max_size\(\K\d+, \d+')
[[ -n $min_size && $min_size == "$max_size" ]] || fail "not a fixed size: at least ($min_size), at most ($max_size)"
client=$(last_logged 'client \K0x[0-9a-f]+(?=.* rq xdg_toplevel@\d+\.set_min_size\()')
xdg_surface=$(last_logged "client $client .*rq xdg_surface@\\K\\d+(?=\\.get_toplevel\\()")
surface=$(last_logged "client $client .*get_xdg_surface\\(new id xdg_surface@$xdg_surface, wl_surface@\\K\\d+")
frame=$(last_logged "client $client .*rq xdg_surface@$xdg_surface\\.set_window_geometry\\(\\K\\d+, \\d+, \\d+, \\d+")
# The rectangles of the region last made the surface's opaque region.
content=$(awk -v client="client $client " -v surface="rq wl_surface@$surface.set_opaque_region(wl_region@" '
    !index($0, client) { next }
    match($0, /rq wl_compositor@[0-9]+[.]create_region[(]new id wl_region@[0-9]+/) {
        id = substr($0, RSTART, RLENGTH); sub(/.*@/, "", id); rects[id] = ""
    }
    match($0, /rq wl_region@[0-9]+[.]add[(][0-9, -]+/) {
        id = substr($0, RSTART, RLENGTH); sub(/[.]add.*/, "", id); sub(/.*@/, "", id)
        rect = substr($0, RSTART, RLENGTH); sub(/.*[(]/, "", rect)
        rects[id] = rects[id] (rects[id] == "" ? "" : ";") rect
    }
    index($0, surface) { id = substr($0, index($0, surface) + length(surface)); sub(/[)].*/, "", id); opaque = rects[id] }
    END { print opaque }' "$weston_log")
is_rectangle() { [[ $1 =~ ^[0-9]+,\ [0-9]+,\ [0-9]+,\ [0-9]+$ ]]; }
is_rectangle "$frame" || fail "the window's geometry is not in the protocol log"
read -r frame_x frame_y frame_width frame_height <<<"${frame//,/}"
is_rectangle "$content" || fail "the window's content is not one opaque rectangle: \"$content\""
read -r content_x content_y width height <<<"${content//,/}"
(( content_x >= frame_x && content_y >= frame_y && content_x + width <= frame_x + frame_width &&
   content_y + height <= frame_y + frame_height )) || fail "the content ($content) is not inside the frame ($frame)"
[[ $width -eq 298 ]] || fail "window width $width, expected 298"
(( height > 394 && height < 394 + 60 )) || fail "window height $height: expected 394 plus a menu bar"
[[ $min_size == "$frame_width, $frame_height" || $min_size == "$width, $height" ]] ||
    fail "the size asked for ($min_size) is neither the frame's ($frame_width, $frame_height) nor the content's ($width, $height)"

# F10 opens the menu as a popup that holds the keyboard, until Escape. The key
# is held until the popup is there, as a finger would be.
press_keys f10
for _ in $(seq 300); do
    (( $(count_logged 'xdg_popup@\d+\.configure\(') > 0 )) && break
    sleep 0.1
done
release_keys f10
(( $(count_logged 'xdg_popup@\d+\.grab\(') == 1 )) || fail "F10 opened no menu"
# The compositor answers the grab at once, a refusal with popup_done, and the
# client handles what it is sent in order. So Down, typed into the menu
# after that, reaches the client after any refusal, and the menu draws its
# moved highlight only once the client has handled all that came before: a
# new frame of the menu's surface after Down proves that no popup_done came
# and that the menu did not close on what came with the grab.
popup_surface_of() {
    local xdg_surface
    xdg_surface=$(last_logged 'rq xdg_surface@\K\d+(?=\.get_popup\()')
    last_logged "get_xdg_surface\\(new id xdg_surface@$xdg_surface, wl_surface@\\K\\d+"
}
popup_surface=$(popup_surface_of)
[[ -n $popup_surface ]] || fail "no surface of the menu in the protocol log"
down=$(key_codes down)
menu_drawn_after_down() {
    awk -v key="ev wl_keyboard@[0-9]+[.]key[(][0-9]+, [0-9]+, $down, 1[)]" \
        -v commit="rq wl_surface@$popup_surface.commit()" '
        $0 ~ key { typed = 1 }
        typed && index($0, commit) { drawn = 1 }
        END { exit !drawn }' "$weston_log"
}
type_keys down
for _ in $(seq 300); do
    menu_drawn_after_down && break
    (( $(count_logged 'xdg_popup@\d+\.(popup_done|destroy)\(') > 0 )) && break
    sleep 0.1
done
(( $(count_logged 'xdg_popup@\d+\.popup_done\(') == 0 )) || fail "the compositor refused the menu's keyboard grab"
(( $(count_logged 'xdg_popup@\d+\.destroy\(') == 0 )) || fail "the menu closed by itself"
menu_drawn_after_down || fail "the menu did not answer Down"
type_keys esc
for _ in $(seq 300); do
    (( $(count_logged 'xdg_popup@\d+\.destroy\(') > 0 )) && break
    sleep 0.1
done
(( $(count_logged 'xdg_popup@\d+\.destroy\(') == 1 )) || fail "Escape did not close the menu"
kill -0 "$pid" 2>/dev/null || fail "the program ended on Escape"

# weston draws no frame, so Qt draws the title bar into the window; its close
# button is at the right end, 18 pixels in from the window's edge and 15 down.
# The click comes once the window knows the pointer is over it, as a person
# clicks on what the pointer shows: weston 14 may tell a window of the
# pointer only a while after the move, and a click before then reaches no
# window.
read -r left top < <(last_logged 'keyboard focus on .* at \K\d+,\d+' | tr , ' ')
pointer_entered="client $client .*ev wl_pointer@\d+\.enter\(\d+, wl_surface@$surface, "
entered_before=$(count_logged "$pointer_entered")
move_pointer $((left + frame_width - 18)) $((top + 15))
for _ in $(seq 300); do
    (( $(count_logged "$pointer_entered") > entered_before )) && break
    sleep 0.1
done
(( $(count_logged "$pointer_entered") > entered_before )) || fail "the pointer never entered the window"
type_keys btn_left
# Generous: a sanitizer build on a busy machine takes a while to tear down.
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    fail "the program did not end when its window was closed"
fi
wait "$pid" && status=0 || status=$?
wayland_client_pids=()
[[ $status -eq 0 ]] || fail "exit status $status"

echo "1 passed, 0 failed"
