#!/usr/bin/env bash
# Cross-builds for 64-bit Windows with mingw-w64 and runs every test under wine.
#     tools/test-windows.sh                  everything, in build-windows/; Qt for Windows
#                                            comes from tools/build-qt-windows.sh: its cache,
#                                            else an archive unpacked, else a build from
#                                            Debian's source package (the first run only)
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
# One wine server for the whole run.  Left to itself, the server ends a few seconds after its
# last program has ended, and a test that starts just then loses its connection to it ("wine
# client error: recvmsg: Connection reset by peer").  So wait for the server the build left,
# start one that stays, and end it with the run.  Wine's own services start with the first
# program and live as long as the server: started here, they hold no test's output open.
export WINEPREFIX="$build_dir/wine-prefix"
wineserver -w
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
"$build_dir/wine-run" cmd /c exit </dev/null >/dev/null 2>&1
# Now and then wine fails to start a process on a loaded machine: the test's own process loses
# the server, or the program it runs does not start.  Those starts, and only those, are tried
# again (by wine-run and by the console test support); every other failure fails the run.
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
