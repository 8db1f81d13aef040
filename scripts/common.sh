# Shared by ./run and ./test: install what is missing, configure, build.
# shellcheck shell=bash

KELMARA_PACKAGES=(
    build-essential cmake ninja-build ccache iproute2 xvfb xauth libxcb1-dev fonts-dejavu-core fonts-noto-core
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev libqt5svg5-dev
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
    qml-module-qtquick-templates2 qml-module-qtquick-layouts qml-module-qtquick-shapes
    qml-module-qtquick-dialogs qml-module-qtquick-controls qml-module-qtgraphicaleffects qml-module-qttest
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

# install_packages pkg... : apt-get only when something is missing.
install_packages() {
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [[ ${#missing[@]} -eq 0 ]]; then
        echo "all packages present"
        return 0
    fi
    local sudo=()
    [[ $EUID -ne 0 ]] && sudo=(sudo)
    echo "installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure_and_build dir [cmake args...]
configure_and_build() {
    local dir="$1"
    shift
    if [[ ! -f "$dir/build.ninja" ]]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build "$dir" -j"$(nproc)"
}
