#!/usr/bin/env bash
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# bench/startup.sh for the Windows build under Wine: the program against the
# floor (bench/floor), both built by the same cross build with the same Qt
# for Windows, each started by Wine's loader in one Wine prefix made for the
# measurement. The loader becomes the Windows process, so the time from exec
# to the first painted window and the peak resident memory are the Windows
# program's, with Wine's own share in both; beside them, memory_probe.exe
# (bench/memory_probe) reads what Windows itself counts of each program.
#
# Builds nothing; build the three programs first, e.g. the test command's tree:
#   cmake --build build-windows -j2 --target zorvin-temp-conversion startup_floor memory_probe
#   bench/startup_wine.sh build-windows [RUNS]
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $0 WINDOWS_BUILD_DIR [RUNS]" >&2; exit 2; }
build=$(realpath "$1")
runs=${2:-30}
here=$(dirname "$(realpath "$0")")
qt=$(sed -n 's/^TEMPCONV_WINDOWS_QT:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ -n $qt ]] || { echo "$build is not a Windows build with Qt" >&2; exit 2; }

work=$(mktemp -d)
prefix=$work/wine-prefix
# Wine's server outlives the programs by half a minute and writes into the
# prefix until it ends: it is ended, and waited for, before the prefix goes.
clean_up() {
    "$here/../cmake/wine-run.sh" "$prefix" "$qt" --end-session
    rm -rf "$work"
}
trap clean_up EXIT
"$here/../cmake/wine-run.sh" "$prefix" "$qt" wineboot --init >/dev/null 2>&1

# startup.sh starts each as a plain program in its own X server, by a script
# named as the program file, whose name Wine gives the windows as their class.
names=()
for name in zorvin-temp-conversion.exe startup_floor.exe memory_probe.exe; do
    exe=$(find "$build" -name "$name" -not -path '*/scratch/*' | head -n 1)
    [[ -n $exe ]] || { echo "no $name in $build: build it first" >&2; exit 2; }
    cat >"$work/$name" <<SCRIPT
#!/bin/sh
WINE_RUN_DISPLAY=\$DISPLAY exec "$here/../cmake/wine-run.sh" "$prefix" "$qt" "$exe" "\$@"
SCRIPT
    chmod +x "$work/$name"
    names+=("$work/$name")
done
# The probe, in the same prefix, reads what Windows counts of the running
# program: its working set, its private working set and its commit.
STARTUP_WINDOWS_BY_CLASS=1 STARTUP_PROBE=${names[2]} "$here/startup.sh" "${names[@]:0:2}" "$runs"
