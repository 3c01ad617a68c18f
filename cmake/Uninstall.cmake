# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT

# Removes what `cmake --install` put in place, file by file, as listed in
# the manifest it leaves in the build tree. Folders stay: the install shares
# them (share/applications, the icon theme's folders) with other programs.
# Run as the uninstall target: cmake --build BUILD_DIR --target uninstall
# Usage: cmake -D MANIFEST=BUILD_DIR/install_manifest.txt -P Uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (it is written by cmake --install).")
endif()

file(STRINGS "${MANIFEST}" installed_files)
foreach(installed IN LISTS installed_files)
    if(IS_SYMLINK "${installed}" OR EXISTS "${installed}")
        message(STATUS "Removing ${installed}")
        file(REMOVE "${installed}")
        if(IS_SYMLINK "${installed}" OR EXISTS "${installed}")
            message(FATAL_ERROR "Could not remove ${installed}")
        endif()
    else()
        message(STATUS "Already gone: ${installed}")
    endif()
endforeach()
