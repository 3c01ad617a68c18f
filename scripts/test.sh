#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
# Warnings are errors in every build made here, and nowhere else by default.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
jobs=$(nproc)

# Configures, builds and tests one tree: run_tree DIR [CMAKE_ARGUMENTS...]
run_tree() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DTEMPCONV_WERROR=ON "$@"
    cmake --build "$dir" -j"$jobs"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs"
}

run_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The same tests under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; the benchmarks measure the plain build only.
run_tree build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEMPCONV_SANITIZE=ON -DTEMPCONV_BUILD_BENCH=OFF

# Everything again with clang, whose warnings differ from g++'s.
CXX=clang++ run_tree build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The core and its tests built for Windows with MinGW-w64, statically, and run
# under Wine (see cmake/mingw-w64-x86_64.cmake); no Qt for Windows here.
run_tree build-windows --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTEMPCONV_BUILD_UI=OFF -DTEMPCONV_BUILD_BENCH=OFF

# One minute of coverage-guided fuzzing of the entry reader, the result lines
# and the conversion commands (libFuzzer needs clang; see tests/fuzz/README.md).
CXX=clang++ run_tree build-fuzz -DTEMPCONV_BUILD_FUZZ=ON -DTEMPCONV_BUILD_UI=OFF \
    -DTEMPCONV_BUILD_TESTS=OFF -DTEMPCONV_BUILD_BENCH=OFF
