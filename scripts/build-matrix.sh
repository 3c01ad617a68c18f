#!/usr/bin/env bash
# Builds and tests the program the ways a user or a distribution may build it:
# each build type, and no build type with Debian's own build flags, each with
# g++ and with clang, warnings as errors. Long; not part of the test command.
# Usage: scripts/build-matrix.sh [JOBS]
# Trees and logs go to build-matrix/; a table of results closes the run.
# ccache, when installed, serves as the compiler launcher.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test || exit
jobs=${1:-$(nproc)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
mkdir -p build-matrix

# Debian's flags as a package build passes them: CMake reads no CPPFLAGS, so
# they join the compiler flags.
debian_flags=(-DCMAKE_BUILD_TYPE=
              "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
              "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)")

# Every check, as in the test command's trees. The reproducibility and lean
# configure checks build configurations of their own, whatever this tree's
# build type; the test command runs them.
run_combination() { # COMPILER BUILD_TYPE CMAKE_ARGUMENTS... -> the stage that failed, or "pass"
    local dir=build-matrix/$1-$2 log=build-matrix/$1-$2.log
    shift 2
    rm -rf "$dir"
    cmake -S . -B "$dir" -DTEMPCONV_WERROR=ON -DTEMPCONV_DESKTOP_TESTS=ON -DTEMPCONV_BUILD_BENCH=ON "${launcher[@]}" "$@" >"$log" 2>&1 || { echo "configure failed"; return; }
    cmake --build "$dir" -j"$jobs" >>"$log" 2>&1 || { echo "build failed"; return; }
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs" -E '^packaging_(reproducible|lean_configure)$' \
        >>"$log" 2>&1 || { echo "tests failed: $(grep -o '[0-9]* tests failed out of [0-9]*' "$log")"; return; }
    echo "pass ($(grep -o '[0-9]* tests failed out of [0-9]*' "$log" | tail -n 1))"
}

results=()
for compiler in g++ clang++; do
    name=${compiler%++}
    [[ $name == g ]] && name=gcc
    for type in Debug Release RelWithDebInfo MinSizeRel dpkg-buildflags; do
        if [[ $type == dpkg-buildflags ]]; then
            arguments=("${debian_flags[@]}")
        else
            arguments=(-DCMAKE_BUILD_TYPE="$type")
        fi
        echo "$(date -u +%T) $name $type ..."
        result=$(CXX=$compiler run_combination "$name" "$type" "${arguments[@]}")
        echo "$(date -u +%T) $name $type: $result"
        results+=("$(printf '%-6s %-16s %s' "$name" "$type" "$result")")
    done
done

echo
printf '%-6s %-16s %s\n' compiler "build type" result
printf '%s\n' "${results[@]}"
! printf '%s\n' "${results[@]}" | grep -q -v ' pass '
