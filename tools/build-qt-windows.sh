#!/usr/bin/env bash
# Gives Qt 6 for 64-bit Windows (Core, Gui, Widgets, the windows and offscreen platforms)
# built with the mingw-w64 cross compiler, the same Qt version as the build machine's, whose
# moc, rcc and uic the cross build uses.  It lives in a cache folder outside the work tree
# and comes from the first of:
#   - the cache itself, where an earlier run put it;
#   - an archive of exactly what this script installs, made for the machine's Qt version:
#     $EXERCISES_QT_WINDOWS_ARCHIVE, or qt6-mingw-w64-<version>*.tar.xz in ../shared/cache/
#     beside the project; it is checked against the .sha256 file beside it and unpacked in
#     seconds;
#   - a build from Debian's own qtbase source package (the better part of an hour).
#     tools/build-qt-windows.sh           any of the three, then prints the folder Qt is in
#     tools/build-qt-windows.sh --cached  the cache or an archive, never a build (as CI
#                                         wants it); exits with 3 when neither is there
# An archive that fails its checksum or holds another Qt is an error (exit 1), not a reason
# to build.  Progress, and which of the three it was, go to standard error.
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

# The upstream version of the machine's Qt, which an archive must have been made for.
host_qt_version() {
    local version
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || return 1
    version=${version#*:}
    echo "${version%%[-+~]*}"
}

# The Qt version that a Qt prefix holds, as its CMake package states it.
prefix_qt_version() {
    sed -nE 's/^set\(PACKAGE_VERSION "([^"]*)"\).*/\1/p' "$1/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake" \
        2>/dev/null
}

# Prints the archive to unpack, if there is one for this Qt version.
find_archive() {
    local version=$1
    if [ -n "${EXERCISES_QT_WINDOWS_ARCHIVE:-}" ]; then
        echo "$EXERCISES_QT_WINDOWS_ARCHIVE"
        return 0
    fi
    local folder=$ROOT/../shared/cache candidate
    [ -d "$folder" ] || return 1
    # The exact Debian version first, then any packaging of the same upstream version.
    local debian_version
    debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    for candidate in "$folder/qt6-mingw-w64-$debian_version.tar.xz" \
                     "$folder/qt6-mingw-w64-$version".tar.xz \
                     "$folder/qt6-mingw-w64-$version"[+~-]*.tar.xz; do
        if [ -f "$candidate" ]; then
            echo "$(cd "$(dirname "$candidate")" && pwd)/$(basename "$candidate")"
            return 0
        fi
    done
    return 1
}

# unpack_archive ARCHIVE VERSION: checks the archive against its .sha256 file, unpacks it
# beside the cache folder and puts it in place once it is whole and of the right version.
unpack_archive() {
    local archive=$1 version=$2
    if [ ! -f "$archive" ]; then
        echo "Qt for Windows: no archive $archive" >&2
        return 1
    fi
    if [ ! -f "$archive.sha256" ]; then
        echo "Qt for Windows: $archive has no $(basename "$archive").sha256 beside it to check it by" >&2
        return 1
    fi
    local expected actual
    expected=$(awk 'NR == 1 { print $1 }' "$archive.sha256")
    actual=$(sha256sum "$archive" | awk '{ print $1 }')
    if [ "$expected" != "$actual" ]; then
        echo "Qt for Windows: $archive does not match its checksum (sha256 $actual, expected $expected)" >&2
        return 1
    fi
    mkdir -p "$CACHE"
    local unpacked
    unpacked=$(mktemp -d "$CACHE/unpacking.XXXXXX")
    if ! tar -xJf "$archive" -C "$unpacked" --no-same-owner; then
        rm -rf "$unpacked"
        echo "Qt for Windows: $archive does not unpack" >&2
        return 1
    fi
    local found
    found=$(prefix_qt_version "$unpacked/qt6-mingw-w64")
    if [ ! -f "$unpacked/qt6-mingw-w64/.complete" ] || [ "$found" != "$version" ]; then
        rm -rf "$unpacked"
        echo "Qt for Windows: $archive holds no complete qt6-mingw-w64/ of Qt $version" \
             "(it holds ${found:-no Qt})" >&2
        return 1
    fi
    rm -rf "$PREFIX"
    mv "$unpacked/qt6-mingw-w64" "$PREFIX"
    rmdir "$unpacked"
}

mode=${1:-}
if [ -f "$DONE" ]; then
    echo "Qt for Windows: found cached in $PREFIX" >&2
    echo "$PREFIX"
    exit 0
fi
version=$(host_qt_version) || {
    echo "Qt for Windows: the machine has no qt6-base-dev, whose version Qt for Windows must match" >&2
    [ "$mode" = "--cached" ] && exit 3
    install_missing_packages qt6-base-dev >&2
    version=$(host_qt_version)
}
if archive=$(find_archive "$version"); then
    echo "Qt for Windows: unpacking $archive into $PREFIX" >&2
    unpack_archive "$archive" "$version" || exit 1
    echo "Qt for Windows: unpacked from archive $(basename "$archive") (sha256 checked) into $PREFIX" >&2
    echo "$PREFIX"
    exit 0
fi
if [ "$mode" = "--cached" ]; then
    echo "Qt for Windows: not cached in $PREFIX, and no archive for Qt $version" \
         "(\$EXERCISES_QT_WINDOWS_ARCHIVE, or ../shared/cache/ beside the project)" >&2
    exit 3
fi
echo "Qt for Windows: building it into $PREFIX (no cache, no archive for Qt $version; this takes the better part of an hour)" >&2
build_qt
echo "Qt for Windows: built from Debian's qtbase source into $PREFIX" >&2
echo "$PREFIX"
