// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// A compositor module for weston's headless back-end, which has no input
// devices and so no seat: without one no window ever gets the keyboard focus
// or is activated, unlike on any desktop. This module adds a seat with a
// keyboard, so that the shell focuses and activates new windows as usual, and
// types on it: each line "press CODE" or "release CODE" (a Linux input key
// code) written to the FIFO named by TEMPCONV_WESTON_KEYS reaches the focused
// window as real key events, through the compositor's keymap. Where the focus
// goes is written to weston's log, so that a script can wait for a window.
#include <libweston/libweston.h>
#include <wayland-server-core.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

// libweston exports these for its input back-ends but installs their
// declarations (libweston/backend.h) only in its source tree.
extern "C" {
void weston_seat_init(weston_seat *seat, weston_compositor *compositor, const char *seatName);
int weston_seat_init_keyboard(weston_seat *seat, xkb_keymap *keymap);
void weston_seat_release(weston_seat *seat);
void notify_key(weston_seat *seat, const timespec *time, uint32_t key, wl_keyboard_key_state state,
                weston_key_state_update updateState);
WL_EXPORT int wet_module_init(weston_compositor *compositor, int *argc, char *argv[]);
}

namespace {

struct TypingSeat {
    weston_seat seat{};
    int keys = -1;
    wl_event_source *keysSource = nullptr;
    std::string pending;
    wl_listener focusChanged{};
    wl_listener compositorDestroyed{};
};

void Type(TypingSeat &typing, const std::string &line)
{
    const bool press = line.rfind("press ", 0) == 0;
    const bool release = line.rfind("release ", 0) == 0;
    if (!press && !release) {
        weston_log("typing seat: cannot read \"%s\"\n", line.c_str());
        return;
    }
    const auto code = static_cast<uint32_t>(std::strtoul(line.c_str() + line.find(' ') + 1, nullptr, 10));
    timespec now{};
    weston_compositor_get_time(&now);
    notify_key(&typing.seat, &now, code, press ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED,
               STATE_UPDATE_AUTOMATIC);
}

int OnKeysReadable(int fd, uint32_t, void *data)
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

void OnFocusChanged(wl_listener *listener, void *data)
{
    TypingSeat *typing = wl_container_of(listener, typing, focusChanged);
    weston_surface *focus = static_cast<weston_keyboard *>(data)->focus;
    char label[256] = "nothing";
    if (focus && focus->get_label)
        focus->get_label(focus, label, sizeof label);
    weston_log("typing seat: keyboard focus on %s\n", label);
}

void OnCompositorDestroyed(wl_listener *listener, void *)
{
    TypingSeat *typing = wl_container_of(listener, typing, compositorDestroyed);
    wl_list_remove(&typing->focusChanged.link);
    wl_event_source_remove(typing->keysSource);
    close(typing->keys);
    weston_seat_release(&typing->seat);
    delete typing;
}

} // namespace

WL_EXPORT int wet_module_init(weston_compositor *compositor, int *, char *[])
{
    const char *keysPath = std::getenv("TEMPCONV_WESTON_KEYS");
    if (!keysPath) {
        weston_log("typing seat: TEMPCONV_WESTON_KEYS names no FIFO\n");
        return -1;
    }
    // Opened for writing too, so that the FIFO never reads as closed between
    // two writers.
    const int keys = open(keysPath, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (keys < 0) {
        weston_log("typing seat: cannot open %s: %s\n", keysPath, std::strerror(errno));
        return -1;
    }
    auto *typing = new TypingSeat;
    typing->keys = keys;
    weston_seat_init(&typing->seat, compositor, "default");
    if (weston_seat_init_keyboard(&typing->seat, nullptr) < 0) {
        weston_seat_release(&typing->seat);
        close(keys);
        delete typing;
        return -1;
    }
    typing->focusChanged.notify = OnFocusChanged;
    wl_signal_add(&weston_seat_get_keyboard(&typing->seat)->focus_signal, &typing->focusChanged);
    typing->keysSource = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), keys,
                                              WL_EVENT_READABLE, OnKeysReadable, typing);
    weston_compositor_add_destroy_listener_once(compositor, &typing->compositorDestroyed, OnCompositorDestroyed);
    return 0;
}
