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

# The core and its tests for the other architectures Debian builds, with
# Debian's cross compilers (cmake/debian-cross.cmake): i386 (x87 arithmetic)
# runs here natively, arm64, s390x (big-endian) and ppc64el under qemu. Each
# tree also compares the core's transcript of 55,835 entries with this
# machine's, byte for byte. A missing compiler or emulator, or programs that
# do not run, stop the configuration naming the architecture.
for arch in i386 arm64 s390x ppc64el; do
    run_tree "build-$arch" --toolchain cmake/debian-cross.cmake -DTEMPCONV_DEBIAN_ARCH="$arch" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEMPCONV_BUILD_UI=OFF -DTEMPCONV_BUILD_BENCH=OFF
done

# The whole program built for Windows with MinGW-w64 and run under Wine (see
# cmake/mingw-w64-x86_64.cmake): the core's tests, the window tests on Qt's
# windows platform plugin, the program file's resources, the portable .zip
# and the installer. Qt for Windows is built from Debian's source once per
# machine, into a cache outside the clone; the first time takes 20 to 40
# minutes (scripts/windows-qt.sh). The tree's cache is made afresh, so that a
# tree of an older configuration (the core alone, linked statically) cannot
# linger in it.
windows_qt=$(scripts/windows-qt.sh)
run_tree build-windows --fresh --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTEMPCONV_WINDOWS_QT="$windows_qt" -DTEMPCONV_BUILD_UI=ON -DTEMPCONV_BUILD_BENCH=ON

# One minute of coverage-guided fuzzing of the entry reader, the result lines
# and the conversion commands (libFuzzer needs clang; see tests/fuzz/README.md).
CXX=clang++ run_tree build-fuzz -DTEMPCONV_BUILD_FUZZ=ON -DTEMPCONV_BUILD_UI=OFF \
    -DTEMPCONV_BUILD_TESTS=OFF -DTEMPCONV_BUILD_BENCH=OFF
