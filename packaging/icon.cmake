# The icon, drawn once as packaging/exercises.svg, in the sizes that the desktops, the form
# layer and Windows take, made at build time with Debian's tools: rsvg-convert (librsvg2-bin)
# for the PNGs, icotool (icoutils) for the Windows .ico.  Included by the top CMakeLists.txt
# before any folder that uses them; the target program_icon, part of every build, makes them.
#     EXERCISES_ICON_SVG    the drawing
#     EXERCISES_ICON_PNGS   <build>/icon/<size>.png, one per size of EXERCISES_ICON_SIZES
#     EXERCISES_ICON_ICO    <build>/icon/exercises.ico (cross-builds for Windows only)
#     exercises_window_icon(target)  the icon on every window of the form layer

# Multiples of the 16-pixel grid the icon is drawn on, so that every edge stays sharp: every
# size is installed for the desktops; the largest is the one Windows shows in Explorer.
set(EXERCISES_ICON_SIZES 16 32 48 64 128 256)
# The sizes that a window's icon is drawn at: title bar, task-bar button, window switcher, up
# to twice the usual pixel density.  The form layer offers these to the window manager, and
# the Windows .ico holds them as bitmaps beside the largest size.
set(EXERCISES_WINDOW_ICON_SIZES 16 32 48 64)
set(EXERCISES_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/exercises.svg)
set(icon_folder ${CMAKE_BINARY_DIR}/icon)

find_program(EXERCISES_RSVG_CONVERT rsvg-convert)
if(NOT EXERCISES_RSVG_CONVERT)
    message(FATAL_ERROR "The icon is made with rsvg-convert: install librsvg2-bin")
endif()
set(EXERCISES_ICON_PNGS)
foreach(size IN LISTS EXERCISES_ICON_SIZES)
    set(png ${icon_folder}/${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}
        COMMAND ${EXERCISES_RSVG_CONVERT} --width=${size} --height=${size} --format=png
                --output=${png} ${EXERCISES_ICON_SVG}
        DEPENDS ${EXERCISES_ICON_SVG}
        COMMENT "The icon at ${size} px"
        VERBATIM)
    list(APPEND EXERCISES_ICON_PNGS ${png})
endforeach()
set(icon_files ${EXERCISES_ICON_PNGS})

if(CMAKE_CROSSCOMPILING AND WIN32)  # for packaging/windows.cmake
    find_program(EXERCISES_ICOTOOL icotool)
    if(NOT EXERCISES_ICOTOOL)
        message(FATAL_ERROR "The Windows icon is made with icotool: install icoutils")
    endif()
    # Windows draws the small sizes from bitmaps and keeps the largest as PNG.
    set(EXERCISES_ICON_ICO ${icon_folder}/exercises.ico)
    set(bitmaps ${EXERCISES_WINDOW_ICON_SIZES})
    list(TRANSFORM bitmaps PREPEND ${icon_folder}/)
    list(TRANSFORM bitmaps APPEND .png)
    list(GET EXERCISES_ICON_SIZES -1 largest)
    add_custom_command(OUTPUT ${EXERCISES_ICON_ICO}
        COMMAND ${EXERCISES_ICOTOOL} --create --output=${EXERCISES_ICON_ICO}
                ${bitmaps} --raw=${icon_folder}/${largest}.png
        DEPENDS ${EXERCISES_ICON_PNGS}
        COMMENT "The Windows icon"
        VERBATIM)
    list(APPEND icon_files ${EXERCISES_ICON_ICO})
endif()
add_custom_target(program_icon ALL DEPENDS ${icon_files})

# exercises_window_icon(target): the icon on every window that target (the form layer) shows.
# The PNGs of EXERCISES_WINDOW_ICON_SIZES are embedded in it as the Qt resource
# :/program_icon/<size>.png (Qt for Windows here has no SVG plugin), and its code is given
# EXERCISES_WINDOW_ICON_SIZES, the sizes as a list for C++, and EXERCISES_APP_ID, the icon's
# name; forms/program_icon.cpp shows it.
function(exercises_window_icon target)
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/program_icon.qrc)
    set(entries "")
    foreach(png IN LISTS EXERCISES_ICON_PNGS)
        get_filename_component(size ${png} NAME_WE)
        if(size IN_LIST EXERCISES_WINDOW_ICON_SIZES)
            string(APPEND entries "    <file alias=\"${size}.png\">${png}</file>\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${qrc} CONTENT
         "<RCC>\n  <qresource prefix=\"/program_icon\">\n${entries}  </qresource>\n</RCC>\n")
    qt_add_resources(resource ${qrc})
    target_sources(${target} PRIVATE ${resource})
    list(JOIN EXERCISES_WINDOW_ICON_SIZES "," sizes)
    target_compile_definitions(${target} PRIVATE EXERCISES_APP_ID="${EXERCISES_APP_ID}"
                               EXERCISES_WINDOW_ICON_SIZES=${sizes})
    add_dependencies(${target} program_icon)
endfunction()
