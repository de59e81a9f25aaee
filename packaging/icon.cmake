# The icon, drawn once as packaging/exercises.svg, in the sizes that the desktops, the form
# layer and Windows take, made at build time with Debian's tools: rsvg-convert (librsvg2-bin)
# for the PNGs, icotool (icoutils) for the Windows .ico.  Included by the top CMakeLists.txt
# before any folder that uses them; the target program_icon makes them.
#     EXERCISES_ICON_SVG    the drawing
#     EXERCISES_ICON_PNGS   <build>/icon/<size>.png, one per size of EXERCISES_ICON_SIZES
#     EXERCISES_ICON_ICO    <build>/icon/exercises.ico (cross-builds for Windows only)

# Multiples of the 16-pixel grid the icon is drawn on, so that every edge stays sharp.
set(EXERCISES_ICON_SIZES 16 32 48 64 128 256)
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

if(CMAKE_CROSSCOMPILING AND WIN32)  # for cmake/windows.cmake
    find_program(EXERCISES_ICOTOOL icotool)
    if(NOT EXERCISES_ICOTOOL)
        message(FATAL_ERROR "The Windows icon is made with icotool: install icoutils")
    endif()
    # Windows draws the small sizes from bitmaps and keeps the largest as PNG.
    set(EXERCISES_ICON_ICO ${icon_folder}/exercises.ico)
    add_custom_command(OUTPUT ${EXERCISES_ICON_ICO}
        COMMAND ${EXERCISES_ICOTOOL} --create --output=${EXERCISES_ICON_ICO}
                ${icon_folder}/16.png ${icon_folder}/32.png ${icon_folder}/48.png
                ${icon_folder}/64.png --raw=${icon_folder}/256.png
        DEPENDS ${EXERCISES_ICON_PNGS}
        COMMENT "The Windows icon"
        VERBATIM)
    list(APPEND icon_files ${EXERCISES_ICON_ICO})
endif()
add_custom_target(program_icon DEPENDS ${icon_files})
