# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT

# Run by CPack on the packages it made (CPACK_POST_BUILD_SCRIPTS): the .zip
# is rewritten without what CPack's archive library records of the machine
# and the moment (reproducible_zip.py).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/reproducible_zip.py ${package}
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
