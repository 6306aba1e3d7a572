# Shared by ./play and ./check: installing what is missing, and building.

# install_packages play|check
install_packages() {
    local wanted missing=() package
    wanted=$(awk -v use="$1" '!/^#/ && (NF == 1 || $2 == use) { print $1 }' scripts/packages.txt)
    if ! command -v apt-get >/dev/null || ! grep -qs '^ID=debian' /etc/os-release; then
        name_missing_packages "$wanted"
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Other systems name their packages differently, so all that can be done is to say what the build lacks.
name_missing_packages() {
    local lacking=() name
    for name in g++ cmake ninja pkg-config; do
        command -v "$name" >/dev/null || lacking+=("$name")
    done
    for name in sdl2 SDL2_image glesv2 freetype2 fontconfig fluidsynth libutf8proc libcurl sqlite3 libpq \
        libsodium openssl fmt spdlog yaml-cpp; do
        pkg-config --exists "$name" 2>/dev/null || lacking+=("$name")
    done
    ((${#lacking[@]})) || return 0
    echo "Missing: ${lacking[*]}" >&2
    echo "Install your system's equivalents of these Debian packages:" $1 >&2
    exit 1
}

# build FOLDER SANITIZE(ON|OFF) TARGET...
build() {
    [ -f "$1/build.ninja" ] || cmake -S . -B "$1" -G Ninja -DQUARNEL_SANITIZE="$2" --log-level=WARNING
    cmake --build "$1" --parallel "${QUARNEL_JOBS:-$(nproc)}" --target "${@:3}"
}
