// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// A compositor module for weston's headless back-end, which has no input
// devices and so no seat: without one no window ever gets the keyboard focus
// or is activated, unlike on any desktop. This module adds a seat with a
// keyboard and a mouse, so that the shell focuses and activates new windows as
// usual, and works them as a person would. Each line written to the FIFO named
// by TEMPCONV_WESTON_INPUT is one input event that reaches the windows through
// the compositor, as from real devices:
//   press CODE, release CODE   a Linux input code: a key, or a mouse button
//   move X Y                   the pointer to a point of the screen
//   point X Y                  the pointer to a point of the window that has
//                              the keyboard focus, from its top left corner
// Which window gets the keyboard focus, and where on the screen it is, goes
// to weston's log, so that a script can wait for a window and find it.
#include <libweston/libweston.h>
#include <libweston/version.h>
#include <wayland-server-core.h>

#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

// libweston exports these for its input back-ends but installs their
// declarations (libweston/backend.h) only in its source tree.
extern "C" {
void weston_seat_init(weston_seat *seat, weston_compositor *compositor, const char *seatName);
int weston_seat_init_keyboard(weston_seat *seat, xkb_keymap *keymap);
int weston_seat_init_pointer(weston_seat *seat);
void weston_seat_release(weston_seat *seat);
void notify_key(weston_seat *seat, const timespec *time, uint32_t key, wl_keyboard_key_state state,
                weston_key_state_update updateState);
void notify_button(weston_seat *seat, const timespec *time, int32_t button, wl_pointer_button_state state);
#if WESTON_VERSION_MAJOR >= 12
void notify_motion_absolute(weston_seat *seat, const timespec *time, weston_coord_global pos);
#else
void notify_motion_absolute(weston_seat *seat, const timespec *time, double x, double y);
#endif
void notify_pointer_frame(weston_seat *seat);
WL_EXPORT int wet_module_init(weston_compositor *compositor, int *argc, char *argv[]);
}

namespace {

struct TypingSeat {
    weston_seat seat{};
    int input = -1;
    wl_event_source *inputSource = nullptr;
    std::string pending;
    wl_listener focusChanged{};
    wl_listener compositorDestroyed{};
};

bool IsMouseButton(uint32_t code) { return code >= BTN_MISC && code < KEY_OK; }

// Where a view is: on the screen for a window, which is all the seat points
// into. libweston 12 moved positions into coordinate structures.
struct Position {
    double x;
    double y;
};

Position PositionOf(const weston_view &view)
{
#if WESTON_VERSION_MAJOR >= 12
    return {view.geometry.pos_offset.x, view.geometry.pos_offset.y};
#else
    return {view.geometry.x, view.geometry.y};
#endif
}

void MovePointerTo(weston_seat &seat, const timespec &now, Position to)
{
#if WESTON_VERSION_MAJOR >= 12
    weston_coord_global pos{};
    pos.c.x = to.x;
    pos.c.y = to.y;
    notify_motion_absolute(&seat, &now, pos);
#else
    notify_motion_absolute(&seat, &now, to.x, to.y);
#endif
}

// The one view of the surface that has the keyboard focus, a top-level
// window placed by the shell; none if nothing has the focus.
weston_view *FocusedView(TypingSeat &typing)
{
    weston_surface *focus = weston_seat_get_keyboard(&typing.seat)->focus;
    if (!focus || wl_list_empty(&focus->views))
        return nullptr;
    weston_view *view = wl_container_of(focus->views.next, view, surface_link);
    return view;
}

void Type(TypingSeat &typing, const std::string &line)
{
    timespec now{};
    weston_compositor_get_time(&now);
    double x = 0;
    double y = 0;
    unsigned code = 0;
    char action[8] = "";
    if (std::sscanf(line.c_str(), "move %lf %lf", &x, &y) == 2) {
        MovePointerTo(typing.seat, now, {x, y});
        notify_pointer_frame(&typing.seat);
    } else if (std::sscanf(line.c_str(), "point %lf %lf", &x, &y) == 2) {
        const weston_view *view = FocusedView(typing);
        if (!view) {
            weston_log("typing seat: no window has the focus to point into\n");
            return;
        }
        const Position corner = PositionOf(*view);
        MovePointerTo(typing.seat, now, {corner.x + x, corner.y + y});
        notify_pointer_frame(&typing.seat);
    } else if (std::sscanf(line.c_str(), "%7s %u", action, &code) != 2 ||
               (std::strcmp(action, "press") != 0 && std::strcmp(action, "release") != 0)) {
        weston_log("typing seat: cannot read \"%s\"\n", line.c_str());
    } else if (IsMouseButton(code)) {
        notify_button(&typing.seat, &now, static_cast<int32_t>(code),
                      action[0] == 'p' ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        notify_pointer_frame(&typing.seat);
    } else {
        notify_key(&typing.seat, &now, code,
                   action[0] == 'p' ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED,
                   STATE_UPDATE_AUTOMATIC);
    }
}

int OnInputReadable(int fd, uint32_t, void *data)
{
    auto &typing = *static_cast<TypingSeat *>(data);
    char buffer[256];
    ssize_t count = 0;
    while ((count = read(fd, buffer, sizeof buffer)) > 0) {
        typing.pending.append(buffer, static_cast<size_t>(count));
        for (size_t end; (end = typing.pending.find('\n')) != std::string::npos;) {
            Type(typing, typing.pending.substr(0, end));
            typing.pending.erase(0, end + 1);
        }
    }
    return 0;
}

void OnFocusChanged(wl_listener *listener, void *)
{
    TypingSeat *typing = wl_container_of(listener, typing, focusChanged);
    weston_surface *focus = weston_seat_get_keyboard(&typing->seat)->focus;
    if (!focus) {
        weston_log("typing seat: keyboard focus on nothing\n");
        return;
    }
    char label[256] = "a surface";
    if (focus->get_label)
        focus->get_label(focus, label, sizeof label);
    if (const weston_view *view = FocusedView(*typing))
        weston_log("typing seat: keyboard focus on %s at %d,%d\n", label, static_cast<int>(PositionOf(*view).x),
                   static_cast<int>(PositionOf(*view).y));
    else
        weston_log("typing seat: keyboard focus on %s\n", label);
}

void OnCompositorDestroyed(wl_listener *listener, void *)
{
    TypingSeat *typing = wl_container_of(listener, typing, compositorDestroyed);
    wl_list_remove(&typing->focusChanged.link);
    wl_event_source_remove(typing->inputSource);
    close(typing->input);
    weston_seat_release(&typing->seat);
    delete typing;
}

} // namespace

WL_EXPORT int wet_module_init(weston_compositor *compositor, int *, char *[])
{
    const char *inputPath = std::getenv("TEMPCONV_WESTON_INPUT");
    if (!inputPath) {
        weston_log("typing seat: TEMPCONV_WESTON_INPUT names no FIFO\n");
        return -1;
    }
    // Opened for writing too, so that the FIFO never reads as closed between
    // two writers.
    const int input = open(inputPath, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (input < 0) {
        weston_log("typing seat: cannot open %s: %s\n", inputPath, std::strerror(errno));
        return -1;
    }
    auto *typing = new TypingSeat;
    typing->input = input;
    weston_seat_init(&typing->seat, compositor, "default");
    if (weston_seat_init_keyboard(&typing->seat, nullptr) < 0 || weston_seat_init_pointer(&typing->seat) < 0) {
        weston_seat_release(&typing->seat);
        close(input);
        delete typing;
        return -1;
    }
    typing->focusChanged.notify = OnFocusChanged;
    wl_signal_add(&weston_seat_get_keyboard(&typing->seat)->focus_signal, &typing->focusChanged);
    typing->inputSource = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), input,
                                               WL_EVENT_READABLE, OnInputReadable, typing);
    weston_compositor_add_destroy_listener_once(compositor, &typing->compositorDestroyed, OnCompositorDestroyed);
    return 0;
}
