# shellcheck shell=bash
# Shared by ./run, ./test, ./package, fuzz/run, tools/test-windows.sh,
# tools/build-qt-windows.sh and (through tools/package-checks.sh) the packages' checks, which
# set ROOT to the project's folder and source it.  It gives
#     PROGRAMS, CONSOLE_PROGRAMS    the programs of the set in its order, and those of them
#                                   that run in a console (programs.txt)
#     PACKAGES                      the Debian packages that the build and the tests need
#     install_missing_packages PACKAGE...
#     setup_and_build BUILD_DIR [cmake options...]
#                                   installs what the build needs (once) and builds

# shellcheck disable=SC2034  # used by the scripts that source this
mapfile -t PROGRAMS < <(awk '/^[a-z0-9]/ { print $1 }' "$ROOT/programs.txt")
# shellcheck disable=SC2034
mapfile -t CONSOLE_PROGRAMS < <(awk '/^[a-z0-9]/ && $2 == "console" { print $1 }' "$ROOT/programs.txt")

PACKAGES=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation fonts-dejavu-core
          librsvg2-bin icoutils                # the icon: its PNGs, and its .ico for Windows
          desktop-file-utils appstream         # the menu entries' and metadata's validators
          shellcheck)                          # the scripts' checker

# install_missing_packages PACKAGE...: installs those of the Debian packages that are missing.
install_missing_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

setup_and_build() {
    local build_dir=$1
    shift
    install_missing_packages "${PACKAGES[@]}" || return 1
    if [ ! -f "$build_dir/build.ninja" ]; then
        cmake -S "$ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" || return 1
    fi
    cmake --build "$build_dir" || return 1
}
