#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# Builds the Debian package twice as the README does (Release, without tests
# and benchmarks), from two copies of the same sources in two unrelated
# folders, with SOURCE_DATE_EPOCH set to the last commit's time, and checks
# that both packages are the same bytes. Where they differ, names the members
# of the package and the files inside them that differ.
# Usage: check_reproducible_package.sh CMAKE CPACK CXX SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"

cmake=$1 cpack=$2 cxx=$3 source=$4 scratch=$5
rm -rf "$scratch"
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# The committed files as they are in the working tree, nothing built.
copy_sources() { # TARGET_DIR
    mkdir -p "$1"
    git -C "$source" ls-files -z | tar -C "$source" --null -T - -cf - | tar -C "$1" -xf -
}

build_package() { # WORK_DIR -> path of the .deb
    copy_sources "$1/src"
    "$cmake" -S "$1/src" -B "$1/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
        -DTEMPCONV_BUILD_TESTS=OFF -DTEMPCONV_BUILD_BENCH=OFF >"$1/log" 2>&1 &&
        "$cmake" --build "$1/build" -j"$(nproc)" >>"$1/log" 2>&1 &&
        "$cpack" -G DEB --config "$1/build/CPackConfig.cmake" -B "$1/deb" >>"$1/log" 2>&1 ||
        { fail "the build in $1 failed:"$'\n'"$(tail -n 30 "$1/log")"; finish; }
    find "$1/deb" -maxdepth 1 -name '*.deb'
}

first=$(build_package "$scratch/first")
second=$(build_package "$scratch/elsewhere/second-copy")
if cmp -s "$first" "$second"; then
    finish
    exit
fi

# A .deb is an ar archive of debian-binary, control.tar.* and data.tar.*.
fail "two builds of the package differ"
for deb in "$first" "$second"; do
    mkdir -p "$deb.members" && (cd "$deb.members" && ar x "$deb")
done
for member in "$first.members"/*; do
    name=$(basename "$member")
    cmp -s "$member" "$second.members/$name" && continue
    echo "member $name differs; its listings:" >&2
    diff <(tar -tvf "$member") <(tar -tvf "$second.members/$name") >&2 || true
    for tree in "$first" "$second"; do
        mkdir -p "$tree.files/$name" && tar -C "$tree.files/$name" -xf "$tree.members/$name"
    done
    diff -r -q "$first.files/$name" "$second.files/$name" >&2 || true
done
finish
