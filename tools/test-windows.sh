#!/usr/bin/env bash
# Cross-builds for 64-bit Windows with mingw-w64 and runs every test under wine.
#     tools/test-windows.sh                  everything, in build-windows/; Qt for Windows is
#                                            built from Debian's source package the first time
#     tools/test-windows.sh --without-forms  only what needs no Qt, in build-windows-console/
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/tools/setup.sh"

install_missing_packages g++-mingw-w64-x86-64-posix wine wine64 googletest
options=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake")
if [ "${1:-}" = "--without-forms" ]; then
    build_dir="$ROOT/build-windows-console"
    options+=(-DEXERCISES_WITHOUT_FORMS=ON)
else
    build_dir="$ROOT/build-windows"
    options+=(-DEXERCISES_QT_WINDOWS="$("$ROOT/tools/build-qt-windows.sh")")
fi
setup_and_build "$build_dir" "${options[@]}"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
