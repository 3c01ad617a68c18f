#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Builds Qt for 64-bit Windows (Core, Gui, Widgets, Test, the windows platform
# plugin, the JPEG and ICO image plugins, the windowsvista style) from
# Debian's own source of the Qt the Linux build uses, cross-compiled with
# Debian's MinGW-w64, once per machine, into a cache outside the clone.
# Prints the Qt prefix on standard output; everything else goes to standard
# error.
#
# The cache entry is named after the source version and a digest of the
# configure options, so that a change of either builds a new one. An entry is
# built in a folder of its own and renamed into place only when it is
# complete: a missing or broken entry (one without the completion mark,
# missing a file the program's build loads, or whose Qt reports another
# version) is built again, never used. A
# failed build keeps its build folder beside the cache, and the next run goes
# on from there.
#
# The entry also holds licenses/third-party-records.json, the records of the
# parts Qt bundles into what the download ships (scripts/qt-third-party-records.py),
# from which the download's notices and bill of materials are written.
# An entry built before the records were kept is completed: the source is
# fetched again and the records are written into it, without building Qt
# anew. Until then --check does not offer it.
#
# Usage: windows-qt.sh            build if needed, print the prefix
#        windows-qt.sh --check    print the prefix if the cache has it, else fail
set -euo pipefail

cache_root=${TEMPCONV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvin-temp-conversion}/qt-windows
jobs=${TEMPCONV_JOBS:-$(nproc)}

# The Qt for Windows must be the version of the host tools (moc, rcc, uic)
# that Debian's qt6-base-dev-tools installs, which the cross build runs.
source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) || {
    echo "windows-qt.sh: qt6-base-dev-tools is not installed (scripts/install-deps.sh test installs it)" >&2
    exit 1
}
qt_version=${source_version%%+*}

# Only what the program and its tests need. With OpenGL off, the windows
# platform plugin of Qt 6.4 compiles only if dynamic OpenGL is off as well.
# Debian's source leaves out the tablet header (wintab.h) that the plugin's
# tablet support needs, so tablet events are off. Without Direct2D the
# DirectWrite 3 font database is not built, which the plugin would then ask
# for: fonts come through GDI.
configure_options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DCMAKE_SYSTEM_NAME=Windows
    -DCMAKE_SYSTEM_PROCESSOR=x86_64
    -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix
    -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix
    -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres
    -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32
    -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
    -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=ON
    -DFEATURE_ico=ON
    -DFEATURE_freetype=ON
    -DFEATURE_harfbuzz=ON
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

records_generator=$(dirname "$0")/qt-third-party-records.py
attribution_scanner=/usr/lib/qt6/libexec/qtattributionsscanner

key=$(printf '%s\n' "$source_version" "${configure_options[@]}" | sha256sum | cut -c1-12)
entry=$cache_root/$(printf '%s' "$source_version" | tr -c 'A-Za-z0-9.+\n-' '_')-$key
complete_mark=$entry/.complete

# An entry is used only if it was completed, still holds what the program's
# build loads from it, and is the Qt it is named after; anything else is
# built again.
entry_is_complete() {
    local file
    [[ -f $complete_mark ]] || return 1
    for file in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
                lib/cmake/Qt6/Qt6Config.cmake plugins/platforms/qwindows.dll plugins/imageformats/qjpeg.dll \
                plugins/styles/qwindowsvistastyle.dll licenses/LICENSES SOURCE; do
        [[ -e $entry/$file ]] || return 1
    done
    grep -qs "PACKAGE_VERSION \"$qt_version\"" "$entry"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake
}

records=$entry/licenses/third-party-records.json

if entry_is_complete && [[ -f $records ]]; then
    printf '%s\n' "$entry"
    exit 0
fi
if [[ ${1:-} == --check ]]; then
    if entry_is_complete; then
        echo "windows-qt.sh: the Qt for Windows in the cache ($entry) lacks its third-party records; run scripts/windows-qt.sh to add them" >&2
    else
        echo "windows-qt.sh: no complete Qt for Windows in the cache ($entry); run scripts/windows-qt.sh" >&2
    fi
    exit 1
fi

mkdir -p "$cache_root"
# One build at a time; a second caller waits and then finds the entry made.
exec 9>"$cache_root/.lock"
flock 9

fail() {
    echo "windows-qt.sh: $1" >&2
    echo "windows-qt.sh: nothing was put in the cache; run scripts/windows-qt.sh (or scripts/test.sh) again to retry." >&2
    exit 1
}

# Sets source_dir to Debian 12's source of the Qt the Linux build uses.
source "$(dirname "$0")/debian-source.sh"
fetch_source() { # WORK_DIR
    fetch_debian_source "$1" bookworm qt6-base "$source_version"
}

# The records of the bundled parts, from the source's attribution records.
write_records() { # PREFIX
    mkdir -p "$1/licenses"
    "$records_generator" "$attribution_scanner" "$source_dir" "$1/licenses/third-party-records.json" ||
        fail "could not write the third-party records of Qt for Windows"
}

if entry_is_complete; then
    # Built before the records were kept: only they are added, from the
    # source fetched again; the Qt build stays as it is.
    if [[ ! -f $records ]]; then
        work=$cache_root/records-${entry##*/}
        mkdir -p "$work"
        fetch_source "$work"
        echo "windows-qt.sh: adding the third-party records to $entry" >&2
        write_records "$entry"
        rm -rf "$work"
    fi
    printf '%s\n' "$entry"
    exit 0
fi
# An incomplete or damaged entry is not trusted: it is built anew.
[[ ! -e $entry ]] || echo "windows-qt.sh: $entry is incomplete or not Qt $qt_version; building it again" >&2
rm -rf "$entry"

# The build folder outlives a failed build, so that a retry goes on from
# where it stopped; only a complete build becomes the entry.
work=$cache_root/build-${entry##*/}
mkdir -p "$work"
log=$work/build.log

# The compiler's complaints, without the warnings the build is full of.
show_errors() { # LOG
    grep -A12 -E '^FAILED:|error:|Error' "$1" | grep -v 'warning:' | head -n 60 >&2 || tail -n 40 "$1" >&2
    echo "windows-qt.sh: the whole log is $1" >&2
}

started=$(date +%s)
fetch_source "$work"

echo "windows-qt.sh: configuring Qt for Windows" >&2
staging=$work/prefix
rm -rf "$staging"
cmake -S "$source_dir" -B "$work/build" "${configure_options[@]}" -DCMAKE_INSTALL_PREFIX="$staging" \
    >"$work/configure.log" 2>&1 || { show_errors "$work/configure.log"; fail "configuring Qt for Windows failed"; }
echo "windows-qt.sh: building Qt for Windows with $jobs jobs; the first time takes 20 to 40 minutes" >&2
# Every failing step at once (ninja -k 0), not only the first.
cmake --build "$work/build" -j"$jobs" -- -k 0 >"$log" 2>&1 ||
    { show_errors "$log"; fail "building Qt for Windows failed"; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { show_errors "$work/install.log"; fail "installing Qt for Windows into the cache failed"; }
# Qt's licence texts travel with the program's download.
mkdir -p "$staging/licenses"
cp -r "$source_dir"/LICENSE* "$staging/licenses/"
write_records "$staging"
printf 'qt6-base %s from Debian 12 (apt-get source qt6-base=%s)\n' "$source_version" "$source_version" \
    >"$staging/SOURCE"
echo "built in $(($(date +%s) - started)) s" >"$staging/.complete"
mv "$staging" "$entry"
rm -rf "$work"
echo "windows-qt.sh: Qt for Windows is in $entry ($(cat "$complete_mark"))" >&2
printf '%s\n' "$entry"
