#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The same tests under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; the benchmarks measure the plain build only.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEMPCONV_SANITIZE=ON -DTEMPCONV_BUILD_BENCH=OFF
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$(nproc)"

# One minute of coverage-guided fuzzing of the entry reader, the result lines
# and the conversion commands (libFuzzer needs clang; see tests/fuzz/README.md).
CXX=clang++-14 cmake -S . -B build-fuzz -DTEMPCONV_BUILD_FUZZ=ON -DTEMPCONV_BUILD_UI=OFF \
    -DTEMPCONV_BUILD_TESTS=OFF -DTEMPCONV_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)"
ctest --test-dir build-fuzz --output-on-failure --no-tests=error
