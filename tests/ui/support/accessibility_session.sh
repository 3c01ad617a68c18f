# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Sourced by the screen reader checks: a private X server (x_session.sh), a
# private D-Bus session with its own accessibility bus, and a private home,
# so that nothing is read from or left in the user's desktop. Qt's
# accessibility is switched on, as a running screen reader would switch it on.
# Call as the first thing in the script: it runs the script again inside
# dbus-run-session.

if [[ -z ${TEMPCONV_PRIVATE_DBUS:-} ]]; then
    exec env TEMPCONV_PRIVATE_DBUS=1 dbus-run-session -- "$0" "$@"
fi

source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/x_session.sh"

start_accessibility_session() {
    start_x_session
    private_home=$(mktemp -d)
    trap 'kill $window_manager_pid $x_server_pid 2>/dev/null; wait $window_manager_pid $x_server_pid 2>/dev/null || true; rm -rf "$private_home"' EXIT
    export HOME=$private_home XDG_CONFIG_HOME=$private_home/config XDG_DATA_HOME=$private_home/data
    export XDG_CACHE_HOME=$private_home/cache XDG_RUNTIME_DIR=$private_home/runtime
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    # Starts the accessibility bus, as a desktop session does; Qt only waits
    # for it.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        fail_now "no accessibility bus"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
