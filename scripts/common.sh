# Shared by ./run and ./test: install what is missing, configure, build.
# shellcheck shell=bash

KELMARA_PACKAGES=(
    build-essential cmake ninja-build ccache lld iproute2 xvfb xauth libxcb1-dev libx11-dev fonts-dejavu-core fonts-noto-core
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev libqt5svg5-dev
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
    qml-module-qtquick-templates2 qml-module-qtquick-layouts qml-module-qtquick-shapes
    qml-module-qtquick-dialogs qml-module-qtquick-controls qml-module-qtgraphicaleffects qml-module-qttest
    clang-14 libclang-rt-14-dev llvm-14
)

phase_start=0
phase() {
    local now
    now=$(date +%s)
    if [[ $phase_start -ne 0 ]]; then
        echo "== ${phase_name} took $((now - phase_start)) s"
    fi
    phase_name="$1"
    phase_start=$now
    [[ -n "$1" ]] && echo "== $1"
    return 0
}

# missing_packages pkg... : prints those not installed.
missing_packages() {
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            echo "$p"
        fi
    done
}

# How long apt-get waits for another package manager (a second ./run or
# ./test, unattended upgrades) to let go of its locks.
APT_LOCK_SECONDS=600

# install_packages pkg... : apt-get only when something is missing.
install_packages() {
    local missing=()
    mapfile -t missing < <(missing_packages "$@")
    if [[ ${#missing[@]} -eq 0 ]]; then
        echo "all packages present"
        return 0
    fi
    local sudo=()
    [[ $EUID -ne 0 ]] && sudo=(sudo)
    # apt-get waits for dpkg's locks by itself, but "update" does not wait for
    # the package lists' lock: runs of this script take turns on a lock of
    # their own, and the one that waited installs only what is still missing.
    # Opened for reading: whichever user made it, everyone may open and lock it.
    local lock=/tmp/kelmara-apt.lock lock_fd
    [[ -e "$lock" ]] || (umask 0 && : >>"$lock")
    exec {lock_fd}<"$lock"
    if ! flock -n "$lock_fd"; then
        echo "waiting for another installation to finish"
        flock -w "$APT_LOCK_SECONDS" "$lock_fd" || {
            echo "install: another installation still runs after $APT_LOCK_SECONDS s" >&2
            exec {lock_fd}>&-
            return 1
        }
        mapfile -t missing < <(missing_packages "$@")
    fi
    local status=0
    if [[ ${#missing[@]} -eq 0 ]]; then
        echo "all packages present"
    else
        local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$APT_LOCK_SECONDS")
        echo "installing: ${missing[*]}"
        "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}" || status=$?
    fi
    exec {lock_fd}>&-
    return "$status"
}

# Every build uses clang: with Qt's headers it compiles in half GCC's
# processor time (its precompiled headers load only what a file uses). Its
# sanitizers name functions through llvm-14's symbolizer, and the leak
# suppressions match those names; libFuzzer is clang's.
KELMARA_CXX=${KELMARA_CXX:-clang++-14}

# The compiler a name stands for, as a path with its links resolved.
resolved_compiler() {
    local path
    path="$(command -v "$1" 2>/dev/null)" || return 0
    readlink -f "$path"
}

# configure dir [cmake args...]: configures the folder unless it is.
configure() {
    local dir="$1"
    shift
    # CMake cannot change the compiler of a configured folder: one of these
    # scripts' folders configured with another compiler (or whose configure
    # stopped before it found one) is configured afresh.
    if [[ -f "$dir/CMakeCache.txt" ]]; then
        local cached
        cached="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")"
        if [[ "$(resolved_compiler "$cached")" != "$(resolved_compiler "$KELMARA_CXX")" ]]; then
            case "$(basename "$dir")" in
                build | build-asan | build-fuzz) ;;
                *)
                    echo "$dir was configured with another compiler than $KELMARA_CXX" >&2
                    return 1
                    ;;
            esac
            echo "$dir was configured with another compiler: configuring it afresh"
            rm -rf "$dir"
        fi
    fi
    local compiler=()
    [[ -f "$dir/CMakeCache.txt" ]] || compiler=(-DCMAKE_CXX_COMPILER="$KELMARA_CXX")
    if [[ ! -f "$dir/build.ninja" ]]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compiler[@]}" "$@"
    fi
}

# configure_and_build dir [cmake args...]
configure_and_build() {
    configure "$@"
    cmake --build "$1" -j"$(nproc)"
}
