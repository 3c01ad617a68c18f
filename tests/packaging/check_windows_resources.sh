#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# Compiles the program's Windows resource script with the MinGW windres, from
# a folder other than the script's own (as a build does), and reads the
# compiled .res back: the icon group with every image of the .ico, and the
# version resource that Explorer's Details tab shows, all in US English.
# Usage: check_windows_resources.sh WINDRES RC_FILE ICO_FILE SCRATCH_DIR
#                                   FILE_VERSION DISPLAY_VERSION
# FILE_VERSION is numeric ("1.0.0.0"), DISPLAY_VERSION the shown one ("1.00").
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"

windres=$1 rc_file=$2 ico_file=$3 scratch=$4 file_version=$5 display_version=$6
res=$scratch/program.res

rm -rf "$scratch"
mkdir -p "$scratch"
# The host preprocessor serves: the script includes no Windows headers, and
# the MinGW compiler windres would otherwise call need not be installed.
(cd "$scratch" && "$windres" --preprocessor=cpp -O res -i "$rc_file" -o "$res")

u16() { od -An -tu2 -j"$2" -N2 "$1" | tr -d ' '; }
u32() { od -An -tu4 -j"$2" -N4 "$1" | tr -d ' '; }

# A .res file is a row of entries, each a header (data size, header size,
# type, name, ..., language in the header's last 10 bytes) followed by the
# data, padded to 4 bytes. Types here are numeric; names may be strings.
# Prints "TYPE NAME LANGUAGE DATA_OFFSET DATA_SIZE" per resource.
list_resources() { # RES
    local size offset=0 data_size header_size type name name_offset language
    size=$(stat -c %s "$1")
    while ((offset < size)); do
        data_size=$(u32 "$1" "$offset")
        header_size=$(u32 "$1" $((offset + 4)))
        type=$(u16 "$1" $((offset + 10)))
        name_offset=$((offset + 12))
        if (($(u16 "$1" "$name_offset") == 0xFFFF)); then
            name=$(u16 "$1" $((name_offset + 2)))
        else
            name=$(dd if="$1" bs=1 skip="$name_offset" count=$((offset + header_size - 16 - name_offset)) 2>/dev/null |
                iconv -f UTF-16LE -t UTF-8 | tr -d '\0')
        fi
        language=$(printf '0x%04X' "$(u16 "$1" $((offset + header_size - 10)))")
        ((data_size == 0)) || echo "$type $name $language $((offset + header_size)) $data_size"
        offset=$(((offset + header_size + data_size + 3) / 4 * 4))
    done
}

resources=$(list_resources "$res")
rt_icon=3 rt_group_icon=14 rt_version=16

# Every resource is US English, so Windows shows the version strings on any
# system language.
while read -r type name language _; do
    expect_equal "language of resource type $type '$name'" 0x0409 "$language"
done <<<"$resources"

# One icon group, so that Explorer cannot take another as the program's icon,
# holding one image per image of the .ico.
expect_equal "icon groups" "$rt_group_icon IDI_ICON1" "$(grep "^$rt_group_icon " <<<"$resources" | cut -d" " -f1,2)"
expect_equal "icon images" "$(u16 "$ico_file" 4)" "$(grep -c "^$rt_icon " <<<"$resources" || true)"

# The version resource: VS_VERSION_INFO, whose fixed part (signature
# 0xFEEF04BD) starts after the 40-byte header, then the string and
# translation tables as UTF-16.
read -r _ _ _ version_offset version_size < <(grep "^$rt_version " <<<"$resources") ||
    { fail "no version resource"; finish; }
fixed=$((version_offset + 40))
expect_equal "fixed version signature" $((0xFEEF04BD)) "$(u32 "$res" $((fixed)))"
IFS=. read -r major minor patch build <<<"$file_version"
expect_equal "FILEVERSION" "$major.$minor.$patch.$build" \
    "$(($(u32 "$res" $((fixed + 8))) >> 16)).$(($(u32 "$res" $((fixed + 8))) & 0xFFFF)).$(($(u32 "$res" $((fixed + 12))) >> 16)).$(($(u32 "$res" $((fixed + 12))) & 0xFFFF))"
expect_equal "PRODUCTVERSION" "$major.$minor.$patch.$build" \
    "$(($(u32 "$res" $((fixed + 16))) >> 16)).$(($(u32 "$res" $((fixed + 16))) & 0xFFFF)).$(($(u32 "$res" $((fixed + 20))) >> 16)).$(($(u32 "$res" $((fixed + 20))) & 0xFFFF))"

# The version data as its UTF-16 strings, one a line: keys and values
# alternate inside the "040904B0" block.
version_data=$scratch/version.bin
dd if="$res" of="$version_data" bs=1 skip="$version_offset" count="$version_size" 2>/dev/null
strings_table=$(strings -el -n 1 "$version_data")
value_of() { grep -A1 -x -F "$1" <<<"$strings_table" | sed -n 2p; }

grep -q -x 040904B0 <<<"$strings_table" || fail "no string table 040904B0"
caption="Zorvin's Temp Conversion for Orvelle"
while IFS='|' read -r key expected; do
    expect_equal "version string $key" "$expected" "$(value_of "$key")"
done <<EOT
CompanyName|Zorvin
FileDescription|$caption
FileVersion|$display_version
InternalName|zorvin-temp-conversion
LegalCopyright|Copyright (C) 2026 Zorvin
OriginalFilename|zorvin-temp-conversion.exe
ProductName|$caption
ProductVersion|$display_version
EOT

# VarFileInfo's Translation is the last value: language 0x0409, code page
# 1200, as one little-endian DWORD 0x04B00409.
expect_equal "Translation" 0x04B00409 "$(printf 0x%08X "$(u32 "$version_data" $((version_size - 4)))")"
grep -q -x Translation <<<"$strings_table" || fail "no Translation value"

finish
