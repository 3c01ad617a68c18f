#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Runs a Windows program of a cross build under Wine's 64-bit loader, in the
# build's own Wine prefix (never the user's ~/.wine), with Wine's diagnostics
# silenced. The prefix is made once, under a lock, since ctest starts several
# programs at a time. The program finds the MinGW runtime's DLLs and, given
# a Qt for Windows, Qt's DLLs (and through them Qt's plugins) where the cross
# build took them from.
# Usage: wine-run.sh WINE_PREFIX QT_DIR|none PROGRAM.exe [ARGUMENTS...]
#        wine-run.sh WINE_PREFIX QT_DIR|none --end-session
# Wine draws no windows: it would try to reach the user's display. A window
# test names its own private X server in WINE_RUN_DISPLAY, gives it a Wine
# prefix of its own, and ends the prefix's session (--end-session) with the
# X server. With WINE_RUN_WAIT set, this returns only when every process the
# program started has ended.
set -euo pipefail

loader=
for candidate in /usr/lib/wine/wine64 /usr/lib/x86_64-linux-gnu/wine/wine64 "$(command -v wine64 || true)" \
                 "$(command -v wine || true)"; do
    [[ -n "$candidate" && -x "$candidate" ]] && { loader=$candidate; break; }
done
[[ -n "$loader" ]] || { echo "wine-run.sh: no Wine loader (scripts/install-deps.sh test installs wine64)" >&2; exit 1; }

export WINEPREFIX=$1
qt_dir=$2
shift 2
export WINEDEBUG=-all
# No downloads of Wine's .NET and browser engines, and no dialog asking for
# them: the programs need neither. No menu entries on the Linux desktop for
# the shortcuts an installer makes. A caller's own overrides come on top.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
unset WAYLAND_DISPLAY
if [[ -n ${WINE_RUN_DISPLAY:-} ]]; then
    export DISPLAY=$WINE_RUN_DISPLAY
else
    unset DISPLAY
fi

# A program built with Qt finds the MinGW runtime's DLLs and Qt's where the
# build took them from: Windows looks for DLLs along WINEPATH too, in
# Windows' own spelling of the folders (drive Z: is the Linux root). Without
# a Qt folder the program finds only what it brings along.
if [[ $qt_dir != none ]]; then
    dll_dirs=("$qt_dir/bin")
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
        dll_dirs+=("$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")")
    done
    WINEPATH=$(printf 'Z:%s;' "${dll_dirs[@]}" | tr / '\\')
    export WINEPATH
fi

wineserver=$(dirname "$loader")/wineserver
if [[ $1 == --end-session ]]; then
    # Wine's desktop process stays on the display it started on: a window
    # session ends it, so that the prefix's next session starts on its own.
    # The server writes the prefix's registry as it goes, so this returns only
    # once it has ended: the prefix can then be removed.
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    exit 0
fi
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        [[ -f "$WINEPREFIX/system.reg" ]] || "$loader" wineboot --init >/dev/null 2>&1
    ) 9>"$WINEPREFIX.lock"
fi
if [[ -z ${WINE_RUN_WAIT:-} ]]; then
    # Wine's server ends 3 seconds after its last program, and a program that
    # starts just then fails to reach it; ctest starts one program after
    # another, with gaps longer than that on a busy machine. A server that
    # waits 30 seconds is started first (one already running stays).
    "$wineserver" -p30 2>/dev/null || true
    exec "$loader" "$@"
fi
# Every process the program started (an uninstaller's copy of itself) ends
# before this does.
status=0
"$loader" "$@" || status=$?
"$wineserver" -w
exit "$status"
