# What a Windows user gets, in a cross-build for Windows (cmake/windows.cmake): every
# program's icon and version resource, the folder that a user copies, and made from it the
# installer and the zip that ./package ships.  Included by the top CMakeLists.txt before any
# program folder; packaging/CMakeLists.txt calls exercises_windows_folder() once every
# program is known.

include(${CMAKE_CURRENT_LIST_DIR}/windows-notices.cmake)

# Every program carries the icon and a version resource (product, description, version,
# original file name), compiled by windres.
enable_language(RC)
function(exercises_windows_resources name)
    set(EXERCISE_NAME ${name})
    set(EXERCISE_FILE ${name}.exe)
    set(EXERCISE_DESCRIPTION "${EXERCISES_${name}_NAME}")
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/program.rc.in ${rc} @ONLY)
    target_sources(${name} PRIVATE ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${EXERCISES_ICON_ICO})
    add_dependencies(${name} program_icon)
endfunction()

# The folder a Windows user copies: the programs with every DLL and Qt plugin they load,
# without their symbol tables and debugging information, a read-me, the licences of those
# DLLs and the icon of the set.
#     cmake --build build-windows --target windows_folder   gives build-windows/windows/
function(exercises_windows_folder)
    set(folder ${CMAKE_BINARY_DIR}/windows)
    set(commands COMMAND ${CMAKE_COMMAND} -E make_directory ${folder})
    set(programs)
    set(copies)  # as they stand in the folder
    foreach(program IN LISTS EXERCISES_PROGRAMS)
        if(TARGET ${program})
            list(APPEND programs ${program})
            list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
                 $<TARGET_FILE:${program}> ${folder})
            list(APPEND copies ${folder}/$<TARGET_FILE_NAME:${program}>)
        endif()
    endforeach()
    set(dlls ${EXERCISES_RUNTIME_DLLS})
    if(NOT EXERCISES_WITHOUT_FORMS)
        set(qt ${EXERCISES_QT_WINDOWS})
        list(APPEND dlls ${qt}/bin/Qt6Core.dll ${qt}/bin/Qt6Gui.dll ${qt}/bin/Qt6Widgets.dll)
        # Qt looks for its plugins in folders beside the program, too.
        foreach(plugin platforms/qwindows.dll styles/qwindowsvistastyle.dll)
            get_filename_component(kind ${plugin} DIRECTORY)
            list(APPEND commands
                 COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/${kind}
                 COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt}/plugins/${plugin}
                         ${folder}/${kind})
            list(APPEND copies ${folder}/${plugin})
        endforeach()
    endif()
    foreach(dll IN LISTS dlls)
        get_filename_component(name ${dll} NAME)
        list(APPEND copies ${folder}/${name})
    endforeach()
    exercises_windows_notices("${programs}" notices)
    add_custom_target(windows_folder
        ${commands}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} ${folder}
        COMMAND ${CMAKE_STRIP} --strip-all ${copies}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/notices ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${EXERCISES_ICON_ICO} ${folder}
        DEPENDS ${programs}
        COMMENT "The programs, the DLLs they load and their notices, in ${folder}"
        VERBATIM)
    add_dependencies(windows_folder program_icon)
    set(files)  # as they stand in the folder, relative to it
    foreach(program IN LISTS programs)
        list(APPEND files ${program}.exe)
    endforeach()
    foreach(copy IN LISTS copies)
        if(NOT copy MATCHES "\\$<")
            file(RELATIVE_PATH file ${folder} ${copy})
            list(APPEND files ${file})
        endif()
    endforeach()
    get_filename_component(icon ${EXERCISES_ICON_ICO} NAME)
    list(APPEND files ${notices} ${icon})
    exercises_windows_installer("${programs}" "${files}")
endfunction()

# What ./package ships for Windows, from the folder above:
#     cmake --build build-windows --target windows_package
# gives build-windows/package/ with the installer <product>-<version>-x64.msi (wixl, from
# msitools) and the same folder as <product>-<version>-windows-x64.zip, for those who cannot
# install.  Both hold the folder as build-windows/package/<product name>/ and LICENSE.txt.
function(exercises_windows_installer programs files)
    set(package ${CMAKE_BINARY_DIR}/package)
    set(stage ${package}/${EXERCISES_PRODUCT_NAME})
    set(base ${EXERCISES_PRODUCT_ID}-${PROJECT_VERSION})
    list(APPEND files LICENSE.txt)

    # One component per file, in a Directory element per folder; wixl finds a file only by
    # a path relative to the folder it runs in.
    set(WXS_FILES "")
    set(WXS_REFS "")
    set(folders "")
    foreach(file IN LISTS files)
        get_filename_component(dir "${file}" DIRECTORY)
        list(APPEND folders "${dir}")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(dir IN LISTS folders)
        set(indent "          ")
        if(dir)
            string(APPEND WXS_FILES "${indent}<Directory Id=\"dir_${dir}\" Name=\"${dir}\">\n")
            string(APPEND indent "  ")
        endif()
        foreach(file IN LISTS files)
            get_filename_component(file_dir "${file}" DIRECTORY)
            if(NOT file_dir STREQUAL dir)
                continue()
            endif()
            string(MAKE_C_IDENTIFIER "${file}" id)
            string(APPEND WXS_FILES
                "${indent}<Component Id=\"${id}\" Guid=\"*\" Win64=\"yes\">"
                "<File Id=\"${id}\" Source=\"${file}\" KeyPath=\"yes\"/></Component>\n")
            string(APPEND WXS_REFS "      <ComponentRef Id=\"${id}\"/>\n")
        endforeach()
        if(dir)
            string(APPEND WXS_FILES "          </Directory>\n")
        endif()
    endforeach()
    set(WXS_SHORTCUTS "")
    foreach(program IN LISTS programs)
        string(APPEND WXS_SHORTCUTS
            "            <Shortcut Id=\"${program}_lnk\" Name=\"${EXERCISES_${program}_NAME}\"\n"
            "                      Description=\"${EXERCISES_${program}_SUMMARY}\"\n"
            "                      Target=\"[INSTALLDIR]${program}.exe\" WorkingDirectory=\"INSTALLDIR\"/>\n")
    endforeach()
    file(RELATIVE_PATH ICON_SOURCE ${stage} ${EXERCISES_ICON_ICO})
    set(wxs ${package}/${EXERCISES_PRODUCT_ID}.wxs)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/exercises.wxs.in ${wxs} @ONLY)

    # wixl is looked up when the package is made, not when the build is configured: the
    # build that the Windows tests configure may come before wixl is on the machine.
    add_custom_target(windows_package
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage} ${package}/${base}-x64.msi
                ${package}/${base}-windows-x64.zip
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/windows ${stage}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${stage}/LICENSE.txt
        COMMAND ${CMAKE_COMMAND} -E chdir ${stage}
                wixl --arch x64 --output ${package}/${base}-x64.msi ${wxs}
        COMMAND ${CMAKE_COMMAND} -E chdir ${package}
                ${CMAKE_COMMAND} -E tar cf ${base}-windows-x64.zip --format=zip
                ${EXERCISES_PRODUCT_NAME}
        DEPENDS ${wxs} ${EXERCISES_ICON_ICO} ${PROJECT_SOURCE_DIR}/LICENSE
        COMMENT "The Windows installer and zip, in ${package}"
        VERBATIM)
    add_dependencies(windows_package windows_folder program_icon)
endfunction()
