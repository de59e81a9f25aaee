# What the Windows folder carries beside the programs, written when the build is configured
# into <build>/notices/ and copied into the folder by the windows_folder target:
#     README.txt   each program's file with its title, and how to start it
#     licenses/    the licences of the DLLs shipped with the programs (Qt, the GCC run-time,
#                  winpthreads), taken from the Debian packages that they were built from,
#                  with the full texts of the GPL and LGPL, which those name
# Text files for Notepad: UTF-8 with a byte-order mark, lines ending in CR LF.

function(exercises_write_windows_text path text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    string(ASCII 239 187 191 bom)  # not a character to CMake's strings: written as three bytes
    file(WRITE "${path}" "${bom}${text}")
endfunction()

# Sets <files_var> to the notices' paths, relative to <build>/notices/.
function(exercises_windows_notices programs files_var)
    set(notices ${CMAKE_BINARY_DIR}/notices)
    file(REMOVE_RECURSE ${notices})
    set(files README.txt)

    # ---- README.txt --------------------------------------------------------------------
    set(width 0)
    foreach(program IN LISTS programs)
        string(LENGTH "${program}.exe" length)
        if(length GREATER width)
            set(width ${length})
        endif()
    endforeach()
    set(list "")
    foreach(program IN LISTS programs)
        string(LENGTH "${program}.exe" length)
        math(EXPR pad "${width} - ${length} + 2")
        string(REPEAT " " ${pad} blanks)
        set(kind "")
        if(program IN_LIST EXERCISES_CONSOLE_PROGRAMS)
            set(kind ", in a console window")
        endif()
        string(APPEND list "  ${program}.exe${blanks}${EXERCISES_${program}_NAME}"
                           " (${EXERCISES_${program}_NAME_RU})${kind}\n")
    endforeach()
    exercises_write_windows_text(${notices}/README.txt
"${EXERCISES_PRODUCT_NAME} ${PROJECT_VERSION} (${EXERCISES_PRODUCT_NAME_RU})
${EXERCISES_PRODUCT_SUMMARY}.

Nothing needs installing: start a program by double-clicking its file in this folder.
The folder may be copied anywhere, a USB stick included; delete it to remove the programs.

${list}
The windows and messages speak Russian.  A console program prompts for one number a line;
press Enter after each.  Once it has ended, its window stays open until a key is pressed.

For Start-menu shortcuts and an entry in Apps & features, install
${EXERCISES_PRODUCT_ID}-${PROJECT_VERSION}-x64.msi instead.

LICENSE.txt holds the programs' licence; the folder licenses holds those of the libraries
shipped with them (see licenses\\README.txt).
")

    # ---- licenses/ -----------------------------------------------------------------------
    set(debian_packages
        "Qt.txt|libqt6core6|Qt: Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll,
    styles\\qwindowsvistastyle.dll"
        "GCC.txt|gcc-mingw-w64-base|the GCC run-time: libgcc_s_seh-1.dll, libstdc++-6.dll, under the GPL
    version 3 with the GCC Runtime Library Exception"
        "mingw-w64.txt|mingw-w64-common|winpthreads, of the mingw-w64 project: libwinpthread-1.dll (see
    \"Files: mingw-w64-libraries/winpthreads/*\")")
    set(index "")
    foreach(entry IN LISTS debian_packages)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 name)
        list(GET entry 1 package)
        list(GET entry 2 what)
        set(copyright /usr/share/doc/${package}/copyright)
        if(NOT EXISTS ${copyright})
            message(FATAL_ERROR "The Windows folder's licences come from ${copyright}: install ${package}")
        endif()
        execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
                        OUTPUT_VARIABLE version ERROR_QUIET)
        file(READ ${copyright} text)
        exercises_write_windows_text(${notices}/licenses/${name} "${text}")
        list(APPEND files licenses/${name})
        string(APPEND index "${name}\n    ${what}.\n    The copyright file of Debian's package ${package} ${version}.\n\n")
    endforeach()
    foreach(licence GPL-3 LGPL-3)
        file(READ /usr/share/common-licenses/${licence} text)
        exercises_write_windows_text(${notices}/licenses/${licence}.txt "${text}")
        list(APPEND files licenses/${licence}.txt)
    endforeach()

    execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev
                    OUTPUT_VARIABLE qt_debian_version ERROR_QUIET)
    if(NOT qt_debian_version)
        set(qt_debian_version ${Qt6_VERSION})
    endif()
    exercises_write_windows_text(${notices}/licenses/README.txt
"The libraries shipped with ${EXERCISES_PRODUCT_NAME}, and their licences

The DLLs beside the programs are free software of others.  Each file below gives their
copyright holders and licences; where one names a file in /usr/share/common-licenses on
Debian, the text is GPL-3.txt or LGPL-3.txt here.

${index}Qt is used under the GNU Lesser General Public License version 3 (LGPL-3.txt, which
adds to GPL-3.txt).  The Qt DLLs were built with the mingw-w64 cross compiler, unchanged,
from the source of Debian's package qt6-base ${qt_debian_version}:
    https://sources.debian.org/src/qt6-base/${qt_debian_version}/
    or, on Debian: apt-get source qt6-base=${qt_debian_version}
The programs load them at run time: they may be replaced by another build of the same Qt
version.
")
    list(APPEND files licenses/README.txt)
    set(${files_var} ${files} PARENT_SCOPE)
endfunction()
