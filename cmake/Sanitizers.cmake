# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
#
# AddressSanitizer (with its LeakSanitizer) and UndefinedBehaviorSanitizer on
# every target: included before any target exists, so the directory-wide
# options reach the core, the window, the tests and their links alike. The
# first finding ends the process with a failure, so a test that trips a
# sanitizer fails even when its own checks pass. float-cast-overflow is named
# on its own because g++ leaves it out of "undefined": a double cast to an
# integer it does not fit is exactly the fault a converter can make.
set(TEMPCONV_SANITIZER_FLAGS
    -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer
)
add_compile_options(${TEMPCONV_SANITIZER_FLAGS})
add_link_options(${TEMPCONV_SANITIZER_FLAGS})

# Every test, however ctest is started, runs with the suppressions for leaks
# in third-party libraries: ctest reads this file with the test list and its
# environment passes on to the tests. Options the caller set are kept; the
# suppressions file follows them.
set(sanitizer_environment ${CMAKE_BINARY_DIR}/sanitizer_environment.cmake)
file(WRITE ${sanitizer_environment}
    "set(ENV{LSAN_OPTIONS} \"\$ENV{LSAN_OPTIONS}:suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt\")\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${sanitizer_environment})
