#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
# Warnings are errors in every build made here, and nowhere else by default.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
jobs=$(nproc)

# Configures, builds and tests one tree of CMakePresets.json, as an IDE
# would: run_tree PRESET [CMAKE_ARGUMENTS...]
run_tree() {
    local preset=$1
    shift
    cmake --preset "$preset" "$@"
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs"
}

# Every test with g++ (build/).
run_tree default

# The same tests under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (build-asan/); the benchmarks measure the plain
# build only.
run_tree asan

# Everything again with clang, whose warnings differ from g++'s (build-clang/).
run_tree clang

# The program and its Linux tests again on Qt 6.8, the LTS release of Debian
# 13, all but the Wayland, the packages' and the desktop theme's checks
# (build-qt68/). That Qt is built from Debian 13's source once per machine,
# into a cache outside the clone; the first time takes over an hour on a busy
# machine (scripts/linux-qt.sh).
TEMPCONV_LINUX_QT=$(scripts/linux-qt.sh)
export TEMPCONV_LINUX_QT
run_tree qt68

# The core and its tests for the other architectures Debian builds, with
# Debian's cross compilers (cmake/debian-cross.cmake): i386 (x87 arithmetic)
# runs here natively, arm64, s390x (big-endian) and ppc64el under qemu. Each
# tree also compares the core's transcript of 55,835 entries with this
# machine's, byte for byte (build-i386/, build-arm64/, ...). A missing compiler or emulator, or programs that
# do not run, stop the configuration naming the architecture.
for arch in i386 arm64 s390x ppc64el; do
    run_tree "$arch"
done

# The whole program built for Windows with MinGW-w64 and run under Wine (see
# cmake/mingw-w64-x86_64.cmake; build-windows/): the core's tests, the window
# tests on Qt's windows platform plugin, the program file's resources, the
# portable .zip and the installer, and the release command (scripts/release.sh)
# signed with a certificate of the test's own. Qt for Windows is built from
# Debian's source once per machine, into a cache outside the clone; the first
# time takes 20 to 40 minutes (scripts/windows-qt.sh). The tree's cache is
# made afresh, so that a tree of an older configuration (the core alone,
# linked statically) cannot linger in it.
TEMPCONV_WINDOWS_QT=$(scripts/windows-qt.sh)
export TEMPCONV_WINDOWS_QT
run_tree windows --fresh

# One minute of coverage-guided fuzzing of the entry reader, the result lines
# and the conversion commands (libFuzzer needs clang; see tests/fuzz/README.md;
# build-fuzz/).
run_tree fuzz
