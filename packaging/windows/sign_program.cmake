# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT

# Run by CPack on the folder it is about to pack (CPACK_PRE_BUILD_SCRIPTS):
# with the distributor's certificate given (authenticode.sh), the program
# file is signed there, so that the .zip and the installer both carry the
# signed program. The installer and its uninstaller are signed as NSIS writes
# them (cpack_signing.cmake).
if(NOT DEFINED ENV{TEMPCONV_SIGN_PKCS12})
    return()
endif()
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/zorvin-temp-conversion.exe")
if(NOT programs)
    message(FATAL_ERROR "no zorvin-temp-conversion.exe in ${CPACK_TEMPORARY_DIRECTORY} to sign")
endif()
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/authenticode.sh sign ${programs} COMMAND_ERROR_IS_FATAL ANY)
