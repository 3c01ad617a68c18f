#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Runs a Windows program of a cross build under Wine's 64-bit loader, in the
# build's own Wine prefix (never the user's ~/.wine), with Wine's diagnostics
# silenced. The prefix is made once, under a lock, since ctest starts several
# programs at a time.
# Usage: wine-run.sh WINE_PREFIX PROGRAM.exe [ARGUMENTS...]
set -euo pipefail

loader=
for candidate in /usr/lib/wine/wine64 /usr/lib/x86_64-linux-gnu/wine/wine64 "$(command -v wine64 || true)" \
                 "$(command -v wine || true)"; do
    [[ -n "$candidate" && -x "$candidate" ]] && { loader=$candidate; break; }
done
[[ -n "$loader" ]] || { echo "wine-run.sh: no Wine loader (scripts/install-deps.sh test installs wine64)" >&2; exit 1; }

export WINEPREFIX=$1
shift
export WINEDEBUG=-all
# No downloads of Wine's .NET and browser engines, and no dialog asking for
# them: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine draws no windows here; without a display it would try to reach one.
unset DISPLAY WAYLAND_DISPLAY

if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        [[ -f "$WINEPREFIX/system.reg" ]] || "$loader" wineboot --init >/dev/null 2>&1
    ) 9>"$WINEPREFIX.lock"
fi
exec "$loader" "$@"
