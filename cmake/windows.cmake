# Building for Windows on Linux with the mingw-w64 toolchain file: GoogleTest from Debian's
# sources, the DLLs the programs need, and a wine of the build's own for the tests.  What a
# Windows user gets (the version resources, the folder, the installer, the zip) is made by
# packaging/windows.cmake.

# No GoogleTest is packaged for mingw-w64, so it is built along from the googletest package.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)  # gives GTest::gtest and GTest::gtest_main

# The compiler's run-time DLLs, which every program and Qt itself load.
set(EXERCISES_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(path "${path}" ABSOLUTE)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler has no ${dll}")
    endif()
    list(APPEND EXERCISES_RUNTIME_DLLS "${path}")
endforeach()

# Where wine looks for those DLLs (and Qt's), as Windows paths on wine's drive Z:.
set(dll_folders)
foreach(dll IN LISTS EXERCISES_RUNTIME_DLLS)
    get_filename_component(folder "${dll}" DIRECTORY)
    list(APPEND dll_folders "${folder}")
endforeach()
if(NOT EXERCISES_WITHOUT_FORMS)
    list(APPEND dll_folders "${EXERCISES_QT_WINDOWS}/bin")
endif()
list(REMOVE_DUPLICATES dll_folders)
set(EXERCISES_WINEPATH)
foreach(folder IN LISTS dll_folders)
    string(REPLACE "/" "\\" folder "Z:${folder}")
    string(APPEND EXERCISES_WINEPATH "${folder};")
endforeach()

# The tests run under wine in a prefix of the build's own, so that runs do not depend on
# whatever the user's wine holds.
find_program(EXERCISES_WINE NAMES wine64 wine REQUIRED)
set(EXERCISES_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(EXERCISES_FONT_FOLDER /usr/share/fonts/truetype/dejavu CACHE PATH
    "The fonts the form tests draw with under wine (Qt reads this one folder, not below it)")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# Wine hands the programs no QT_* variable of its own; a WINEQT_* one reaches them as QT_*.
set(EXERCISES_TEST_ENV WINEQT_QPA_PLATFORM=offscreen)

# The wine prefix is made with the build, so that no test waits for it.
add_custom_command(OUTPUT ${EXERCISES_WINE_PREFIX}/system.reg
    COMMAND ${CMAKE_BINARY_DIR}/wine-run cmd /c exit
    COMMENT "A wine prefix for the tests")
add_custom_target(wine_prefix ALL DEPENDS ${EXERCISES_WINE_PREFIX}/system.reg)
