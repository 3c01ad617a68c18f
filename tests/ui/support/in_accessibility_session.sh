#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Runs a command (a window test) where Qt's accessibility is active: in a
# private X server and accessibility bus, see accessibility_session.sh.
set -euo pipefail
source "$(dirname "$0")/accessibility_session.sh"
start_accessibility_session
"$@"
