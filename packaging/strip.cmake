# Run by CPack on the staged files, before it packs them: the programs stripped as Debian's
# dh_strip strips them, without the compiler's .comment and .note sections as well.
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
foreach(program IN LISTS programs)
    execute_process(
        COMMAND ${CPACK_EXERCISES_STRIP} --remove-section=.comment --remove-section=.note
                --strip-unneeded ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
