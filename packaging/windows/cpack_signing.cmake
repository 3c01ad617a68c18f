# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT

# Read by CPack for each package it makes (CPACK_PROJECT_CONFIG_FILE): with
# the distributor's certificate given (authenticode.sh), NSIS signs the
# uninstaller it writes into the installer (NSIS 3.08's !uninstfinalize) and
# then the installer itself. Either failing fails the package.
if(CPACK_GENERATOR STREQUAL "NSIS" AND DEFINED ENV{TEMPCONV_SIGN_PKCS12})
    set(sign "\"${CMAKE_CURRENT_LIST_DIR}/authenticode.sh\" sign \"%1\"")
    string(APPEND CPACK_NSIS_DEFINES "
  !uninstfinalize `${sign}` = 0
  !finalize `${sign}` = 0")
endif()
