#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Runs a Windows window test under Wine with a private X server at 96 dpi
# and a window manager, in which Wine shows the windows of Qt's windows
# platform plugin.
# Usage: in_wine_session.sh WINE_RUN WINE_PREFIX QT_DIR PROGRAM.exe [ARGUMENTS...]
# (WINE_RUN being cmake/wine-run.sh.)
set -euo pipefail
source "$(dirname "$0")/../../scripts/x_session.sh"
start_x_session
export WINE_RUN_DISPLAY=$DISPLAY
# Named, so that the suites can see that the platform they asked for loaded.
export QT_QPA_PLATFORM=windows
status=0
"$@" || status=$?
"$1" "$2" "$3" --end-session
exit "$status"
