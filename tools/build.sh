# What play.sh, test.sh and .ci/run share. The package names are Debian 12's.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
    g++ cmake ninja-build mold pkgconf
    libsdl2-dev libpng-dev libcairo2-dev libpango1.0-dev libgif-dev fonts-noto-core fonts-noto-cjk
    libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev libboost-dev libenet-dev libssl-dev ca-certificates
    libnotify-dev xdg-utils nlohmann-json3-dev libtomlplusplus-dev libcli11-dev libfmt-dev
)
# The desktop's validators check the menu entries and the metadata; cpack's Debian packages need dpkg-dev and file.
# Under openbox a window can fill the screen; xprop tells when it runs.
# nginx and openssl put the TLS proxy of docs/server.md in front of the server.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool desktop-file-utils appstream dpkg-dev file openbox
    x11-utils nginx openssl)
# The benchmarks measure the software painter against pixman.
test_packages+=(libpixman-1-dev)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; see to it that the equivalents of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # A package with a service, as nginx is, would start it, and fail where its port is taken: the tests run their
    # own, so none is started while these install.
    local policy=/usr/sbin/policy-rc.d made_policy=false status=0
    if [[ ! -e $policy ]]; then
        printf '#!/bin/sh\nexit 101\n' | "${as_root[@]}" tee "$policy" >/dev/null
        "${as_root[@]}" chmod +x "$policy"
        made_policy=true
    fi
    "${as_root[@]}" apt-get update || status=$?
    ((status)) ||
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" ||
        status=$?
    if $made_policy; then "${as_root[@]}" rm -f "$policy"; fi
    return "$status"
}

# The presets "play" and "release" share build/: the programs that players run are the same.
build_folder() {
    if [[ $1 == release || $1 == play ]]; then echo "$root/build"; else echo "$root/build-$1"; fi
}

# A folder is configured the first time, and again when a preset for developers finds the tests left out by "play".
# Play leaves a developer's folder as it is, which spares a rebuild of everything.
needs_configuring() {
    local folder=$1 preset=$2
    [[ -f $folder/build.ninja ]] || return 0
    [[ $preset != play ]] && grep -q '^BRAKKO_DEVELOPER:BOOL=OFF$' "$folder/CMakeCache.txt"
}

# build PRESET TARGET...
build() {
    local folder
    folder=$(build_folder "$1")
    if needs_configuring "$folder" "$1"; then cmake -S "$root" --preset "$1"; fi
    cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:2}"
}
