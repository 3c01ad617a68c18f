#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Runs a command as the one client of a private Wayland compositor, on Qt's
# wayland platform. Usage: in_wayland_session.sh TYPING_SEAT_MODULE COMMAND...
set -euo pipefail
source "$(dirname "$0")/../../../scripts/wayland_session.sh"
start_wayland_session "$1"
shift
"$@"
