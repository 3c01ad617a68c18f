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

# Whether a square PNG of SIDE pixels is a smaller picture enlarged by
# repeating each pixel into a FACTOR x FACTOR block: shrunk by taking one
# pixel of each block and enlarged again the same way, it comes back with no
# pixel changed.
is_pixel_enlarged() { # FILE SIDE FACTOR
    local small=$(($2 / $3)) changed
    changed=$(convert "$1" -sample "${small}x${small}" -sample "$2x$2" png:- |
              compare -metric AE "$1" - null: 2>&1 || true)
    [[ "$changed" == 0 ]]
}

# The program's icon in the hicolor theme's application folders of the usual
# sizes, 16 to 256, and in each one's "@2" twin for screens of twice the
# density: at the pixels the folder promises, drawn for that size (not a
# smaller one with its pixels repeated: every whole ratio between two of the
# sizes is a multiple of 2 or 3, and blocks of k x k pixels are also blocks
# of p x p for each prime p of k), and in full colour from 48 pixels up,
# where desktops show it largest.
check_theme_icons() { # HICOLOR_DIR APP_ID
    local size density folder icon pixels factor colours
    for size in 16 22 24 32 48 64 128 256; do
        for density in "" "@2"; do
            folder=${size}x${size}$density
            icon=$1/$folder/apps/$2.png
            [[ -f "$icon" ]] || { fail "no icon in hicolor/$folder/apps"; continue; }
            pixels=$size
            [[ -z "$density" ]] || pixels=$((size * 2))
            expect_equal "icon in $folder" "${pixels}x${pixels}" "$(png_size "$icon")"
            for factor in 2 3; do
                if ((pixels % factor == 0)) && is_pixel_enlarged "$icon" "$pixels" "$factor"; then
                    fail "the icon in $folder is a smaller one with each pixel repeated $factor x $factor"
                fi
            done
            if ((pixels >= 48)); then
                colours=$(identify -format %k "$icon")
                ((colours > 16)) || fail "the icon in $folder has only $colours colours, not smooth full colour"
            fi
        done
    done
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_key() { # FILE KEY
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1"
}

# The text of the first <TAG> element of an XML file (tags on one line).
xml_text() { # FILE TAG
    sed -n 's:.*<'"$2"'[^>]*>\(.*\)</'"$2"'>.*:\1:p' "$1" | head -n 1
}

# Makes the Debian package with CPack from the build's install rules, in
# SCRATCH_DIR made anew, and sets deb to its path; a package not made ends the
# check.
make_debian_package() { # CPACK BUILD_DIR SCRATCH_DIR VERSION
    local output
    rm -rf "$3"
    output=$("$1" -G DEB --config "$2/CPackConfig.cmake" -B "$3" 2>&1) || { fail "cpack failed:"$'\n'"$output"; finish; }
    deb=$3/zorvin-temp-conversion_$4_$(dpkg --print-architecture).deb
    [[ -f $deb ]] || { fail "cpack made no $(basename "$deb")"; finish; }
}

finish() {
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
