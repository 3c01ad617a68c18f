# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT

# licenses/THIRD-PARTY-NOTICES.txt of the Windows download: everything in it
# that others made, each with name, version, copyright lines and the full
# licence texts, readable on a machine without Debian's /usr/share:
# - the parts Qt bundles into its DLLs and plugins, which the Qt for Windows
#   of scripts/windows-qt.sh keeps in its cache entry;
# - the MinGW-w64 runtime DLLs, as Debian's packages of the cross compiler
#   state their terms, with the GPL 3 text those refer to on Debian;
# - the font built into the program, from the program's copyright file.

set(rule "==============================================================================")

function(package_version package out)
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
                    OUTPUT_VARIABLE version RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${package} is not installed (scripts/install-deps.sh test installs it)")
    endif()
    set(${out} ${version} PARENT_SCOPE)
endfunction()

# The paragraph of a Debian copyright file that starts with FIRST_LINE, up to
# the next blank line.
function(copyright_paragraph file first_line out)
    file(READ ${file} text)
    string(FIND "\n\n${text}" "\n\n${first_line}\n" start)
    if(start LESS 0)
        message(FATAL_ERROR "${file} has no paragraph '${first_line}'")
    endif()
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" "\n\n" end)
    string(SUBSTRING "${text}" 0 ${end} text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(write_third_party_notices qt_prefix output)
    set(qt_notices ${qt_prefix}/licenses/THIRD-PARTY-NOTICES.txt)
    if(NOT EXISTS ${qt_notices})
        message(FATAL_ERROR "${qt_prefix} has no third-party notices (licenses/THIRD-PARTY-NOTICES.txt): "
                            "run scripts/windows-qt.sh, which adds them to its cache entry")
    endif()
    set(gcc_copyright /usr/share/doc/gcc-mingw-w64-base/copyright)
    set(mingw_copyright /usr/share/doc/mingw-w64-x86-64-dev/copyright)
    set(gpl3 /usr/share/common-licenses/GPL-3)
    set(program_copyright ${PROJECT_SOURCE_DIR}/packaging/copyright)
    foreach(file IN ITEMS ${gcc_copyright} ${mingw_copyright} ${gpl3})
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "no ${file}, whose terms the download must carry")
        endif()
    endforeach()
    package_version(gcc-mingw-w64-x86-64-posix-runtime gcc_version)
    package_version(mingw-w64-x86-64-dev mingw_version)
    package_version(fonts-linuxlibertine font_version)

    file(READ ${qt_notices} qt_text)
    file(READ ${gcc_copyright} gcc_text)
    file(READ ${mingw_copyright} mingw_text)
    file(READ ${gpl3} gpl3_text)
    copyright_paragraph(${program_copyright} "Files: LinLibertine_RBI.otf" font_files)
    copyright_paragraph(${program_copyright} "License: OFL-1.1" font_licence)

    set(text "${qt_text}
${rule}
GCC runtime libraries (libstdc++-6.dll, libgcc_s_seh-1.dll), version ${gcc_version}
In: libstdc++-6.dll, libgcc_s_seh-1.dll
Licence: GNU General Public License version 3 or later with the GCC Runtime Library Exception 3.1 (GPL-3.0-or-later WITH GCC-exception-3.1)

Copyright (C) Free Software Foundation, Inc.

Their terms as Debian's gcc-mingw-w64 package states them, the GCC Runtime
Library Exception among them, followed by the GNU GPL version 3 it refers to:

${gcc_text}
${gpl3_text}
${rule}
MinGW-w64 POSIX threads library (winpthreads), version ${mingw_version}
In: libwinpthread-1.dll
Licence: MIT (expat) and BSD-3-Clause

Its terms, and those of the MinGW-w64 start-up code linked into every
program and DLL here, as Debian's mingw-w64 package states them:

${mingw_text}
${rule}
Linux Libertine O Bold Italic, version ${font_version}
In: zorvin-temp-conversion.exe
Licence: SIL Open Font License 1.1 (OFL-1.1)

${font_files}

${font_licence}
")
    file(WRITE ${output} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${qt_notices} ${gcc_copyright} ${mingw_copyright} ${gpl3} ${program_copyright})
endfunction()
