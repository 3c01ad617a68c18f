# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT

# Removes what `cmake --install` put in place, file by file, as listed in
# the manifest it leaves in the build tree. Folders the install shares with
# other programs (bin, share/applications, the icon theme's folders) stay;
# the program's own, named after it (share/doc/PACKAGE), go once empty.
# Run as the uninstall target: cmake --build BUILD_DIR --target uninstall
# Usage: cmake -D MANIFEST=BUILD_DIR/install_manifest.txt -D PACKAGE=NAME -P Uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (it is written by cmake --install).")
endif()

file(STRINGS "${MANIFEST}" installed_files)
set(own_folders)
foreach(installed IN LISTS installed_files)
    cmake_path(GET installed PARENT_PATH folder)
    cmake_path(GET folder FILENAME folder_name)
    if(folder_name STREQUAL PACKAGE)
        list(APPEND own_folders "${folder}")
    endif()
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
list(REMOVE_DUPLICATES own_folders)
foreach(folder IN LISTS own_folders)
    file(GLOB left "${folder}/*")
    if(IS_DIRECTORY "${folder}" AND NOT left)
        message(STATUS "Removing ${folder}")
        file(REMOVE_RECURSE "${folder}")
    endif()
endforeach()
