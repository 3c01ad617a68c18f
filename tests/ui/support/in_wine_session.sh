#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Runs a Windows window test under Wine with a private X server at 96 dpi
# and a window manager, in which Wine shows the windows of Qt's windows
# platform plugin.
# Usage: in_wine_session.sh WINE_RUN WINE_PREFIX QT_DIR SUITE.exe [ARGUMENTS...]
# (WINE_RUN being cmake/wine-run.sh, SUITE a QtTest suite.)
set -euo pipefail
source "$(dirname "$0")/../../../scripts/x_session.sh"
start_x_session
export WINE_RUN_DISPLAY=$DISPLAY
# Named, so that the suites can see that the platform they asked for loaded.
export QT_QPA_PLATFORM=windows
# Wine leaves variables named QT_* out of a Windows program's environment:
# they reach it as Windows' own user environment, from the prefix's registry.
for variable in $(compgen -e | grep '^QT_'); do
    "$1" "$2" "$3" reg add 'HKCU\Environment' /v "$variable" /d "${!variable}" /f >/dev/null
done
# The suite's report goes to a file, shown here: Wine does not pass the
# output of a QtTest suite to a pipe, as ctest gives it.
# Wine lacks EnableNonClientDpiScaling, which Qt reports for every window.
report=$(mktemp)
status=0
"$@" -o "Z:$report,txt" || status=$?
"$1" "$2" "$3" --end-session
grep -a -v 'EnableNonClientDpiScaling() failed' "$report" || true
rm -f "$report"
exit "$status"
