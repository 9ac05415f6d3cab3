# What play.sh, test.sh and .ci/run share. The package names are Debian 12's.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
    g++ cmake ninja-build mold pkgconf
    libsdl2-dev libpng-dev libcairo2-dev libpango1.0-dev libgif-dev fonts-noto-core fonts-noto-cjk
    libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev libenet-dev libssl-dev ca-certificates
    libnotify-dev xdg-utils nlohmann-json3-dev libtomlplusplus-dev libcli11-dev libfmt-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
test_packages=(xvfb xdotool)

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
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

build_folder() {
    if [[ $1 == release ]]; then echo "$root/build"; else echo "$root/build-$1"; fi
}

# build PRESET TARGET...
build() {
    local folder
    folder=$(build_folder "$1")
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1"
    cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:2}"
}
