# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix-threads
# g++, whose libstdc++ has std::thread and std::mutex), run under Wine:
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake \
#         -DTEMPCONV_WINDOWS_QT="$(scripts/windows-qt.sh)" -DTEMPCONV_BUILD_BENCH=OFF
# Debian has no Qt built for Windows: scripts/windows-qt.sh builds one from
# Debian's source of the Qt the Linux build uses and prints its folder. Without
# it (-DTEMPCONV_BUILD_UI=OFF) the core and its tests build alone.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt for Windows: its packages, and the host's moc, rcc and uic of the same
# version (qt6-base-dev-tools) to build with it.
if(TEMPCONV_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TEMPCONV_WINDOWS_QT})
    list(APPEND CMAKE_PREFIX_PATH ${TEMPCONV_WINDOWS_QT})
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
else()
    # The C++ runtime, libgcc and winpthread go into the executable, so that
    # it runs on a Windows without the MinGW DLLs beside it. Qt's DLLs use
    # the runtime's DLLs, and a program with them must share those.
    set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()

# ctest, and GoogleTest's test discovery, run the programs through Wine, in a
# Wine prefix inside the build folder, finding the runtime's and Qt's DLLs.
if(TEMPCONV_WINDOWS_QT)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine-prefix
        ${TEMPCONV_WINDOWS_QT})
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine-prefix none)
endif()
