# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Shared by the packaging checks: sourced, not run. Every check reports all
# that is wrong and then fails once, so one run shows every fault.

failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expect_equal() { # WHAT EXPECTED ACTUAL
    [[ "$3" == "$2" ]] || fail "$1: expected '$2', got '$3'"
}

# Runs a command that must succeed.
expect_success() { # WHAT COMMAND...
    local what=$1 output
    shift
    output=$("$@" 2>&1) || fail "$what failed:"$'\n'"$output"
}

# Runs a validator that must neither fail nor print anything: its warnings
# and hints count as faults too.
expect_silent() { # WHAT COMMAND...
    local what=$1 output
    shift
    if ! output=$("$@" 2>&1); then
        fail "$what failed:"$'\n'"$output"
    elif [[ -n "$output" ]]; then
        fail "$what reported:"$'\n'"$output"
    fi
}

# Width and height from a PNG's IHDR chunk (big-endian, bytes 16 to 23).
png_size() { # FILE -> "WIDTHxHEIGHT"
    local signature bytes
    signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [[ "$signature" == 89504e470d0a1a0a ]] || { echo "not-a-png"; return; }
    read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_key() { # FILE KEY
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1"
}

# The text of the first <TAG> element of an XML file (tags on one line).
xml_text() { # FILE TAG
    sed -n 's:.*<'"$2"'[^>]*>\(.*\)</'"$2"'>.*:\1:p' "$1" | head -n 1
}

finish() {
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
