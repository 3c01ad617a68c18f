#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Runs a command, such as a window test, in a private X server (96 dpi) with
# a window manager, and ends with its status.
set -euo pipefail
source "$(dirname "$0")/../../scripts/x_session.sh"
start_x_session
"$@"
