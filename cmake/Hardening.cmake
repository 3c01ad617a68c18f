# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# The hardening Debian gives its own packages, for every target of every
# build: position-independent executables, full RELRO (relocations resolved at
# start, then read-only), a stack protector, and fortified C library calls.
# Included before any target exists, so that the core, the window, the tests
# and the program are built alike.
#
# A packager's flags win. Ours would come after theirs on every command line,
# where the last word counts, so where their flags already decide a matter,
# either way, we add nothing for it.
string(TOUPPER "${CMAKE_BUILD_TYPE}" hardening_build_type)
set(hardening_given_flags
    "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${hardening_build_type}}"
    "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${hardening_build_type}}")

function(harden_unless_given pattern)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMPILE;DEFINE;LINK")
    if("${hardening_given_flags}" MATCHES "${pattern}")
        message(STATUS "Hardening: the given flags decide on ${pattern}")
        return()
    endif()
    add_compile_options(${arg_COMPILE})
    add_compile_definitions(${arg_DEFINE})
    add_link_options(${arg_LINK})
endfunction()

if(NOT "${hardening_given_flags}" MATCHES "-f(no-)?(pie|PIE|pic|PIC)|-(no-)?pie")
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
harden_unless_given("-f(no-)?stack-protector" COMPILE -fstack-protector-strong)
harden_unless_given("_FORTIFY_SOURCE" DEFINE _FORTIFY_SOURCE=2)
harden_unless_given("-z,?(no)?relro" LINK LINKER:-z,relro)
harden_unless_given("-z,?(now|lazy)" LINK LINKER:-z,now)
