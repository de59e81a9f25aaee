#!/usr/bin/env bash
# Builds Qt 6 for 64-bit Windows (Core, Gui, Widgets, the windows and offscreen platforms)
# with the mingw-w64 cross compiler, from Debian's own qtbase source package, the same Qt
# version as the build machine's, whose moc, rcc and uic the cross build uses.  It installs
# into a cache folder outside the work tree and reuses what is there.
#     tools/build-qt-windows.sh           builds if needed, then prints the folder Qt is in
#     tools/build-qt-windows.sh --cached  prints the folder if Qt is built there, else fails
# Progress goes to standard error.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/tools/setup.sh"

CACHE=${EXERCISES_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/exercises}
PREFIX=$CACHE/qt6-mingw-w64
WORK=$CACHE/qt6-mingw-w64-build
DONE=$PREFIX/.complete

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

# apt-get source needs deb-src lines; add them, for the mirror and suites already in use,
# in a file of our own when the machine has none.
enable_debian_sources() {
    grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
    local list
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        list=$(sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources)
        echo "$list" | "${sudo[@]}" tee /etc/apt/sources.list.d/exercises-deb-src.sources >/dev/null
    else
        list=$(grep -hE '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /')
        echo "$list" | "${sudo[@]}" tee /etc/apt/sources.list.d/exercises-deb-src.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq
}

build_qt() {
    install_missing_packages cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix \
        qt6-base-dev qt6-base-dev-tools >&2
    local version
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    mkdir -p "$WORK"
    local source
    source=$(find "$WORK" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    if [ -z "$source" ] || [ ! -f "$source/CMakeLists.txt" ]; then
        enable_debian_sources
        rm -rf "${WORK:?}"/*
        (cd "$WORK" && apt-get source -qq "qt6-base=$version" >&2)
        source=$(find "$WORK" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    fi
    cmake -S "$source" -B "$WORK/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF \
        -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_vulkan=OFF >&2
    cmake --build "$WORK/build" -j "${EXERCISES_QT_JOBS:-$(nproc)}" >&2
    cmake --install "$WORK/build" >&2
    touch "$DONE"
}

if [ ! -f "$DONE" ]; then
    [ "${1:-}" = "--cached" ] && exit 1
    echo "Building Qt for Windows into $PREFIX (this takes the better part of an hour)" >&2
    build_qt
fi
echo "$PREFIX"
