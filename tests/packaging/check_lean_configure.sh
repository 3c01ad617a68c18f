#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
# Configures the project as a packager on another distribution does, on a
# machine with only a compiler, CMake, Qt and GoogleTest: no MinGW, lintian,
# dpkg, ImageMagick, pkg-config (and so no libweston), Google Benchmark, X
# server or screen reader. Its programs are found only in a folder of links
# to the few tools a build runs, and CMake looks in no system folder of
# programs. Checks that
# - a plain configure with the tests builds the program and the window suite
#   and runs it on the offscreen platform, and registers no check that needs
#   more than that;
# - a configure with BUILD_TESTING=OFF, as packaging tools pass it, needs
#   neither GoogleTest nor Qt's Test module and registers no test;
# - the stand-in font is found in the folders other distributions keep it in.
# Usage: check_lean_configure.sh CMAKE CTEST SOURCE_DIR SCRATCH_DIR CXX_COMPILER
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"

cmake=$1 ctest=$2 source=$3 scratch=$4 compiler=$5
rm -rf "$scratch"
tools=$scratch/bin
mkdir -p "$tools"
# What CMake, the compiler and make run by name, and the base system's date
# and gzip, which the install rules use.
for tool in "$cmake" "$ctest" "$compiler" make sh as ld ar ranlib nm objcopy objdump strip readelf date gzip; do
    ln -s "$(command -v "$tool")" "$tools/${tool##*/}"
done
ignored_programs='/usr/local/sbin;/usr/local/bin;/usr/sbin;/usr/bin;/sbin;/bin'
debian_font=/usr/share/fonts/opentype/linux-libertine

# configure BUILD_DIR [CMAKE_OPTION...]: the project configured in the lean
# environment, its output in BUILD_DIR/log.
configure() {
    local build=$1
    shift
    mkdir -p "$build"
    env -i HOME="$HOME" PATH="$tools" LANG=C.UTF-8 \
        "$tools/${cmake##*/}" -S "$source" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER="$tools/${compiler##*/}" -DCMAKE_IGNORE_PATH="$ignored_programs" "$@" \
        >"$build/log" 2>&1
}

cache_value() { # BUILD_DIR NAME
    sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

# Tests on: the program and the window suite, run offscreen.
lean=$scratch/with-tests
if configure "$lean"; then
    registered=$(cd "$lean" && env -i PATH="$tools" "$ctest" -N | sed -n 's/^ *Test *#[0-9]*: //p')
    [[ $registered == *form1_test* ]] || fail "the lean tree registers no window suite:"$'\n'"$registered"
    beyond=$(grep -E 'x_server|wayland|orca|accessibility|actions_behind|packaging|wine' <<<"$registered" || true)
    [[ -z $beyond ]] || fail "the lean tree registers checks that need more than it has:"$'\n'"$beyond"
    if env -i HOME="$HOME" PATH="$tools" "$cmake" --build "$lean" -j"$(nproc)" \
           --target zorvin-temp-conversion form1_test >>"$lean/log" 2>&1; then
        (cd "$lean" && env -i HOME="$HOME" PATH="$tools" LANG=C.UTF-8 "$ctest" -R '^form1_test$' --output-on-failure) ||
            fail "the window suite failed in the lean tree"
    else
        fail "the lean tree did not build:"$'\n'"$(tail -n 30 "$lean/log")"
    fi
else
    fail "the lean configure with tests failed:"$'\n'"$(tail -n 30 "$lean/log")"
fi

# Tests off, as packaging tools configure: neither GoogleTest nor Qt's Test
# module is looked for.
packaged=$scratch/without-tests
if configure "$packaged" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
       -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON; then
    total=$(cd "$packaged" && env -i PATH="$tools" "$ctest" -N | sed -n 's/^Total Tests: //p')
    expect_equal "tests registered with BUILD_TESTING=OFF" 0 "$total"
else
    fail "the configure with BUILD_TESTING=OFF failed:"$'\n'"$(tail -n 30 "$packaged/log")"
fi

# The font where other distributions keep it, Debian's folder hidden: each
# folder in a prefix of its own, as the system's would be.
for folder in linux-libertine OTF truetype; do
    prefix=$scratch/font-prefix-$folder
    mkdir -p "$prefix/share/fonts/$folder"
    cp "$debian_font/LinLibertine_RBI.otf" "$prefix/share/fonts/$folder/"
    build=$scratch/font-in-$folder
    if configure "$build" -DBUILD_TESTING=OFF -DCMAKE_PREFIX_PATH="$prefix" \
           -DCMAKE_IGNORE_PATH="$ignored_programs;$debian_font"; then
        expect_equal "the stand-in font in share/fonts/$folder" "$prefix/share/fonts/$folder/LinLibertine_RBI.otf" \
                     "$(cache_value "$build" TEMPCONV_STAND_IN_FONT)"
    else
        fail "the configure with the font in share/fonts/$folder failed:"$'\n'"$(tail -n 30 "$build/log")"
    fi
done
finish
