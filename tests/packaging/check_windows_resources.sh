#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# Reads back the program's Windows resources: the icon group with every image
# of the .ico (the 32x32 one at 4 bits per pixel among them), the version
# resource that Explorer's Details tab shows, all in US English, and the one
# application manifest that Windows reads at start. They are read
# either from the resource script, compiled here with the MinGW windres from
# a folder other than the script's own (as a build does), or from the built
# program file, with icoutils' wrestool.
# Usage: check_windows_resources.sh RC_FILE|PROGRAM.exe WINDRES ICO_FILE
#                                   SCRATCH_DIR FILE_VERSION DISPLAY_VERSION
# FILE_VERSION is numeric ("1.0.0.0"), DISPLAY_VERSION the shown one ("1.00").
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"

source_file=$1 windres=$2 ico_file=$3 scratch=$4 file_version=$5 display_version=$6
version_data=$scratch/version.bin
manifest=$scratch/manifest.xml
icon_group=$scratch/icon-group.ico

rm -rf "$scratch"
mkdir -p "$scratch"

u16() { od -An -tu2 -j"$2" -N2 "$1" | tr -d ' '; }
u32() { od -An -tu4 -j"$2" -N4 "$1" | tr -d ' '; }

# A .res file is a row of entries, each a header (data size, header size,
# type, name, ..., language in the header's last 10 bytes) followed by the
# data, padded to 4 bytes. Types here are numeric; names may be strings.
# Prints "TYPE NAME LANGUAGE DATA_OFFSET DATA_SIZE" per resource.
list_res_resources() { # RES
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

rt_icon=3 rt_group_icon=14 rt_version=16 rt_manifest=24
case $source_file in
    *.rc)
        res=$scratch/program.res
        # The host preprocessor serves: the script includes no Windows
        # headers, and the MinGW compiler windres would otherwise call need
        # not be installed.
        (cd "$scratch" && "$windres" --preprocessor=cpp -O res -i "$source_file" -o "$res")
        resources=$(list_res_resources "$res")
        read -r _ _ _ version_offset version_size < <(grep "^$rt_version " <<<"$resources") ||
            { fail "no version resource"; finish; }
        dd if="$res" of="$version_data" bs=1 skip="$version_offset" count="$version_size" 2>/dev/null
        if read -r _ _ _ manifest_offset manifest_size < <(grep "^$rt_manifest " <<<"$resources"); then
            dd if="$res" of="$manifest" bs=1 skip="$manifest_offset" count="$manifest_size" 2>/dev/null
        fi
        ;;
    *.exe)
        # wrestool lists "--type=T --name=N --language=L [...]"; languages are
        # decimal there.
        resources=$(wrestool -l "$source_file" | sed -E 's/^--type=([0-9]+) --name=([^ ]+) --language=([0-9]+).*/\1 \2 \3/' |
            while read -r type name language; do
                echo "$type ${name//\'/} $(printf '0x%04X' "$language")"
            done)
        wrestool -x --raw --type=$rt_version "$source_file" >"$version_data"
        wrestool -x --type=$rt_group_icon "$source_file" >"$icon_group"
        wrestool -x --raw --type=$rt_manifest "$source_file" >"$manifest"
        # The icon as the program file carries it: every image of the .ico,
        # at the same size and colour depth.
        expect_equal "icon images" "$(icotool -l "$ico_file")" "$(icotool -l "$icon_group")"
        grep -q -e '--width=32 --height=32 --bit-depth=4 ' <(icotool -l "$icon_group") ||
            fail "no 32x32 icon at 4 bits per pixel: $(icotool -l "$icon_group")"
        ;;
    *) fail "neither a resource script nor a program: $source_file"; finish ;;
esac
version_size=$(stat -c %s "$version_data")

# Every resource is US English, so Windows shows the version strings on any
# system language.
while read -r type name language _; do
    expect_equal "language of resource type $type '$name'" 0x0409 "$language"
done <<<"$resources"

# One icon group, so that Explorer cannot take another as the program's icon,
# holding one image per image of the .ico.
expect_equal "icon groups" "$rt_group_icon IDI_ICON1" "$(grep "^$rt_group_icon " <<<"$resources" | cut -d" " -f1,2)"
expect_equal "icon images" "$(u16 "$ico_file" 4)" "$(grep -c "^$rt_icon " <<<"$resources" || true)"

# One manifest, id 1, the one Windows reads for a program: with a second (as
# a toolchain's default manifest would add) which one counts is left to chance.
expect_equal "manifests" "$rt_manifest 1" "$(grep "^$rt_manifest " <<<"$resources" | cut -d" " -f1,2)"
# The program's version; run as the user; per-monitor DPI aware (version 2,
# with the older setting for Windows before 1607); Windows 10 and 11; no
# common controls.
manifest_settings=$("$(dirname "$0")/manifest_settings.py" "$manifest" 2>&1) || fail "manifest: $manifest_settings"
expect_equal "manifest" "identity version: $file_version
execution level: asInvoker
supported systems: {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
dpiAware: true/pm
dpiAwareness: PerMonitorV2, PerMonitor
dependencies: " "$manifest_settings"

# The version resource: VS_VERSION_INFO, whose fixed part (signature
# 0xFEEF04BD) starts after the 40-byte header, then the string and
# translation tables as UTF-16.
fixed=40
(( version_size > fixed )) || { fail "no version resource"; finish; }
expect_equal "fixed version signature" $((0xFEEF04BD)) "$(u32 "$version_data" $((fixed)))"
IFS=. read -r major minor patch build <<<"$file_version"
version_at() { # OFFSET: the two DWORDs there as major.minor.patch.build
    local high low
    high=$(u32 "$version_data" "$1") low=$(u32 "$version_data" $(($1 + 4)))
    echo "$((high >> 16)).$((high & 0xFFFF)).$((low >> 16)).$((low & 0xFFFF))"
}
expect_equal "FILEVERSION" "$major.$minor.$patch.$build" "$(version_at $((fixed + 8)))"
expect_equal "PRODUCTVERSION" "$major.$minor.$patch.$build" "$(version_at $((fixed + 16)))"

# The version data as its UTF-16 strings, one a line: keys and values
# alternate inside the "040904B0" block.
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
