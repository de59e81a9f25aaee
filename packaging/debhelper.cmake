# Run by CPack on the staged files of the Debian package, before it packs them: Debian's own
# tools finish them as they finish any Debian package.
#     dh_strip     strips the programs, the compiler's .comment and .note sections too
#     dh_compress  compresses the manual pages and the changelog with gzip -9n, which records
#                  no file name or time, so that every build gives the same bytes
# debhelper acts on a package that a debian/control names: it gets one naming this package,
# in a folder of its own beside the staged files.
set(work ${CPACK_TOPLEVEL_DIRECTORY}/debhelper)
file(REMOVE_RECURSE ${work})
file(WRITE ${work}/debian/control
"Source: ${CPACK_PACKAGE_NAME}
Build-Depends: debhelper-compat (= 13)

Package: ${CPACK_PACKAGE_NAME}
Architecture: any
")
set(package --package=${CPACK_PACKAGE_NAME} --tmpdir=${CPACK_TEMPORARY_DIRECTORY})
execute_process(
    COMMAND dh_strip ${package} --no-automatic-dbgsym
    WORKING_DIRECTORY ${work}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND dh_compress ${package}
    WORKING_DIRECTORY ${work}
    COMMAND_ERROR_IS_FATAL ANY)
