# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Cross build of the core and its tests for another architecture Debian
# builds, with Debian's cross compilers, named by Debian's name for it:
#   cmake --preset s390x     (CMakePresets.json; or by hand:)
#   cmake -S . -B build-s390x --toolchain cmake/debian-cross.cmake -DTEMPCONV_DEBIAN_ARCH=s390x \
#         -DTEMPCONV_BUILD_UI=OFF -DTEMPCONV_BUILD_BENCH=OFF
# i386 programs run on amd64's own kernel; arm64, s390x and ppc64el programs
# under qemu's user-mode emulator, through which ctest and GoogleTest's test
# discovery start them. Every program is linked statically, so that none
# needs the other architecture's shared libraries at run time.
set(TEMPCONV_DEBIAN_ARCH "" CACHE STRING "Debian architecture to build for: i386, arm64, s390x or ppc64el")
# Compiler checks read this file again in projects of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TEMPCONV_DEBIAN_ARCH)

set(emulator "")
if(TEMPCONV_DEBIAN_ARCH STREQUAL "i386")
    # As Debian builds i386: the i686 baseline, without SSE2, so that double
    # arithmetic runs on the x87 unit.
    set(triplet i686-linux-gnu)
    set(CMAKE_SYSTEM_PROCESSOR i686)
    set(CMAKE_CXX_FLAGS_INIT "-m32 -march=i686")
elseif(TEMPCONV_DEBIAN_ARCH STREQUAL "arm64")
    set(triplet aarch64-linux-gnu)
    set(CMAKE_SYSTEM_PROCESSOR aarch64)
    set(emulator qemu-aarch64)
elseif(TEMPCONV_DEBIAN_ARCH STREQUAL "s390x")
    set(triplet s390x-linux-gnu)
    set(CMAKE_SYSTEM_PROCESSOR s390x)
    set(emulator qemu-s390x)
elseif(TEMPCONV_DEBIAN_ARCH STREQUAL "ppc64el")
    set(triplet powerpc64le-linux-gnu)
    set(CMAKE_SYSTEM_PROCESSOR ppc64le)
    set(emulator qemu-ppc64le)
else()
    message(FATAL_ERROR "TEMPCONV_DEBIAN_ARCH is \"${TEMPCONV_DEBIAN_ARCH}\"; give i386, arm64, s390x or ppc64el")
endif()
set(CMAKE_SYSTEM_NAME Linux)

find_program(TEMPCONV_CROSS_CXX ${triplet}-g++)
if(NOT TEMPCONV_CROSS_CXX)
    message(FATAL_ERROR "No C++ compiler for ${TEMPCONV_DEBIAN_ARCH}: ${triplet}-g++ is missing "
                        "(package g++-${triplet}, which scripts/install-deps.sh test installs)")
endif()
set(CMAKE_CXX_COMPILER ${TEMPCONV_CROSS_CXX})
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

if(emulator)
    find_program(TEMPCONV_CROSS_EMULATOR ${emulator})
    if(NOT TEMPCONV_CROSS_EMULATOR)
        message(FATAL_ERROR "No emulator for ${TEMPCONV_DEBIAN_ARCH}: ${emulator} is missing "
                            "(package qemu-user, which scripts/install-deps.sh test installs)")
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TEMPCONV_CROSS_EMULATOR})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
