#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# Builds the packages twice as the README does (Release, without tests and
# benchmarks), from two copies of the same sources in two unrelated folders,
# with SOURCE_DATE_EPOCH set to the last commit's time, and checks that each
# package is the same bytes both times: the Debian package, or the Windows
# .zip and installer (and so the program file in them). Where two packages
# differ, names the files inside them that differ.
# Usage: check_reproducible_package.sh CMAKE CPACK SOURCE_DIR SCRATCH_DIR GENERATORS [CMAKE_OPTION...]
# GENERATORS as cpack -G takes them ("DEB", "ZIP;NSIS"); the options choose
# the compiler or the toolchain.
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"

cmake=$1 cpack=$2 source=$3 scratch=$4 generators=$5
shift 5
options=("$@")
rm -rf "$scratch"
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# The committed files as they are in the working tree, nothing built.
copy_sources() { # TARGET_DIR
    mkdir -p "$1"
    git -C "$source" ls-files -z | tar -C "$source" --null -T - -cf - | tar -C "$1" -xf -
}

build_packages() { # WORK_DIR
    copy_sources "$1/src"
    "$cmake" -S "$1/src" -B "$1/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DTEMPCONV_BUILD_BENCH=OFF "${options[@]}" >"$1/log" 2>&1 &&
        "$cmake" --build "$1/build" -j"$(nproc)" >>"$1/log" 2>&1 &&
        "$cpack" -G "$generators" --config "$1/build/CPackConfig.cmake" -B "$1/packages" >>"$1/log" 2>&1 ||
        { fail "the build in $1 failed:"$'\n'"$(tail -n 30 "$1/log")"; finish; }
}

# Unpacks a package into FOLDER, to name what differs inside it.
unpack() { # PACKAGE FOLDER
    mkdir -p "$2"
    case $1 in
        # A .deb is an ar archive of debian-binary, control.tar.* and data.tar.*.
        *.deb) (cd "$2" && ar x "$1" && for member in *.tar.*; do
                    mkdir "$member.files" && tar -C "$member.files" -xf "$member"; done) ;;
        *.zip) python3 -m zipfile -e "$1" "$2" ;;
        # 7-Zip reads an NSIS installer: the files it installs, and its
        # script as 7-Zip decompiles it.
        *.exe) 7zz x -y -o"$2" "$1" >/dev/null ;;
    esac
}

first=$scratch/first
second=$scratch/elsewhere/second-copy
build_packages "$first"
build_packages "$second"
packages=$(cd "$first/packages" && find . -maxdepth 1 -type f \( -name '*.deb' -o -name '*.zip' -o -name '*.exe' \) |
           sed 's:^\./::' | LC_ALL=C sort)
[[ -n $packages ]] || fail "cpack -G '$generators' made no package"
while IFS= read -r package; do
    [[ -n $package ]] || continue
    if cmp -s "$first/packages/$package" "$second/packages/$package"; then
        echo "$package: the same $(stat -c %s "$first/packages/$package") bytes both times"
        continue
    fi
    fail "two builds of $package differ"
    for tree in "$first" "$second"; do
        unpack "$tree/packages/$package" "$tree/unpacked/$package"
    done
    diff -r -q "$first/unpacked/$package" "$second/unpacked/$package" >&2 || true
done <<<"$packages"
finish
