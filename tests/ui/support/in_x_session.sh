#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Runs a command (a window test) in a private X server at 96 dpi under a
# window manager, on Qt's xcb platform, where activation, focus and menus are
# the real window system's.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/x_session.sh"
start_x_session
export QT_QPA_PLATFORM=xcb
"$@"
