# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT

# Run by CPack on the folder it is about to pack (CPACK_PRE_BUILD_SCRIPTS):
# with SOURCE_DATE_EPOCH set, as for a release (the time of the source's last
# commit), every file and folder in it gets that time, which the .zip and the
# installer both record, rather than the time of the build. Without it the
# times stay those of the build.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES TRUE "${CPACK_TEMPORARY_DIRECTORY}/*")
execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${CPACK_TEMPORARY_DIRECTORY} ${entries}
                COMMAND_ERROR_IS_FATAL ANY)
