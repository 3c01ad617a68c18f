#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Builds Qt 6.8 for Linux (Core, Gui, Widgets, DBus, Test; the xcb and
# offscreen platform plugins, the JPEG image plugin and the bridge to the
# accessibility bus; no OpenGL) from Debian 13's own source of qtbase,
# natively, once per machine, into a cache outside the clone, so that the
# program is tested on the Qt that today's desktops ship as well as on
# Debian 12's. Prints the Qt prefix on standard output; everything else goes
# to standard error.
#
# The cache entry is named after the source version and a digest of the
# configure options, so that a change of either builds a new one. An entry is
# built in a folder of its own and renamed into place only when it is
# complete; an entry without the completion mark, missing a file the
# program's build loads, or whose Qt reports another version, is built
# again, never used. A failed build keeps its build folder beside the cache,
# and the next run goes on from there.
#
# Usage: linux-qt.sh            build if needed, print the prefix
#        linux-qt.sh --check    print the prefix if the cache has it, else fail
set -euo pipefail

cache_root=${TEMPCONV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvin-temp-conversion}/qt-linux
jobs=${TEMPCONV_JOBS:-$(nproc)}

# Debian 13's qt6-base, the LTS release its desktops ship.
source_suite=trixie
source_version=6.8.2+dfsg-9+deb13u2
qt_version=${source_version%%+*}

# Only what the program and its tests use. The unity build compiles several
# sources as one, which roughly halves the build's time on two cores.
configure_options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_UNITY_BUILD=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_egl=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_qmake=OFF
    -DFEATURE_gtk3=OFF
    -DFEATURE_cups=OFF
    -DFEATURE_linuxfb=OFF
    -DFEATURE_vnc=OFF
    -DFEATURE_eglfs=OFF
    -DFEATURE_kms=OFF
    -DFEATURE_libinput=OFF
    -DFEATURE_tslib=OFF
    -DFEATURE_mtdev=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_jpeg=ON
    -DFEATURE_xcb=ON
    -DFEATURE_xcb_xlib=ON
    -DFEATURE_xkbcommon=ON
    -DFEATURE_dbus=ON
    -DFEATURE_dbus_linked=ON
    -DFEATURE_accessibility=ON
    -DFEATURE_accessibility_atspi_bridge=ON
    -DFEATURE_harfbuzz=ON
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

key=$(printf '%s\n' "$source_version" "${configure_options[@]}" | sha256sum | cut -c1-12)
entry=$cache_root/$(printf '%s' "$source_version" | tr -c 'A-Za-z0-9.+\n-' '_')-$key

# An entry is used only if it was completed, still holds what the program's
# build and tests load from it, and is the Qt it is named after.
entry_is_complete() { # [FOLDER]
    local folder=${1:-$entry} file
    [[ -f $folder/.complete ]] || return 1
    for file in lib/libQt6Core.so.6 lib/libQt6Gui.so.6 lib/libQt6Widgets.so.6 lib/libQt6DBus.so.6 \
                lib/libQt6Test.so.6 lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6/Qt6ConfigVersion.cmake \
                plugins/platforms/libqxcb.so plugins/platforms/libqoffscreen.so \
                plugins/imageformats/libqjpeg.so libexec/moc libexec/rcc; do
        [[ -e $folder/$file ]] || return 1
    done
    # Qt 6.8 writes its version into the Impl file, which the other includes.
    grep -qs "PACKAGE_VERSION \"$qt_version\"" "$folder"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake
}

if entry_is_complete; then
    printf '%s\n' "$entry"
    exit 0
fi
if [[ ${1:-} == --check ]]; then
    echo "linux-qt.sh: no complete Qt $qt_version for Linux in the cache ($entry); run scripts/linux-qt.sh" >&2
    exit 1
fi

mkdir -p "$cache_root"
# One build at a time; a second caller waits and then finds the entry made.
exec 9>"$cache_root/.lock"
flock 9
if entry_is_complete; then
    printf '%s\n' "$entry"
    exit 0
fi

fail() {
    echo "linux-qt.sh: $1" >&2
    echo "linux-qt.sh: nothing was put in the cache; run scripts/linux-qt.sh (or scripts/test.sh) again to retry." >&2
    exit 1
}

# An incomplete, damaged or mislabelled entry is not trusted: it is built anew.
[[ ! -e $entry ]] || echo "linux-qt.sh: $entry is incomplete or not Qt $qt_version; building it again" >&2
rm -rf "$entry"

# The build folder outlives a failed build, so that a retry goes on from
# where it stopped; only a complete build becomes the entry.
work=$cache_root/build-${entry##*/}
mkdir -p "$work"
log=$work/build.log

# The compiler's complaints, without the warnings.
show_errors() { # LOG
    grep -A12 -E '^FAILED:|error:|Error' "$1" | grep -v 'warning:' | head -n 60 >&2 || tail -n 40 "$1" >&2
    echo "linux-qt.sh: the whole log is $1" >&2
}

started=$(date +%s)
source "$(dirname "$0")/debian-source.sh"
fetch_debian_source "$work" "$source_suite" qt6-base "$source_version"

echo "linux-qt.sh: configuring Qt $qt_version for Linux" >&2
staging=$work/prefix
rm -rf "$staging"
cmake -S "$source_dir" -B "$work/build" "${configure_options[@]}" -DCMAKE_INSTALL_PREFIX="$staging" \
    >"$work/configure.log" 2>&1 || { show_errors "$work/configure.log"; fail "configuring Qt for Linux failed"; }
echo "linux-qt.sh: building Qt $qt_version for Linux with $jobs jobs; the first time takes 20 to 40 minutes" >&2
# Every failing step at once (ninja -k 0), not only the first.
cmake --build "$work/build" -j"$jobs" -- -k 0 >"$log" 2>&1 ||
    { show_errors "$log"; fail "building Qt for Linux failed"; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { show_errors "$work/install.log"; fail "installing Qt for Linux into the cache failed"; }
printf 'qt6-base %s from Debian 13 (apt-get source qt6-base=%s)\n' "$source_version" "$source_version" \
    >"$staging/SOURCE"
echo "built in $(($(date +%s) - started)) s" >"$staging/.complete"
entry_is_complete "$staging" || fail "the Qt built in $staging is not a complete Qt $qt_version"
mv "$staging" "$entry"
rm -rf "$work"
echo "linux-qt.sh: Qt $qt_version for Linux is in $entry ($(cat "$entry/.complete"))" >&2
printf '%s\n' "$entry"
