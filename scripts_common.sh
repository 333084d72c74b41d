# Shared by play.sh and test.sh: install what is missing, then configure a build folder.
# shellcheck shell=bash

DRAVO_PACKAGES="g++ cmake ninja-build pkg-config ccache libsdl2-dev libopenal-dev libalut-dev \
libvorbis-dev libogg-dev libfreetype-dev zlib1g-dev fonts-dejavu-core fonts-dejavu-extra xvfb xauth x11-utils x11-apps xdotool xdg-utils openbox \
libgtest-dev libgmock-dev libbenchmark-dev \
gnome-cards-data kdegames-card-data-kf5 librsvg2-dev clang-format \
espeak-ng libespeak-ng-dev strace lld"

dravo_install_packages() {
    local missing=()
    local p
    for p in $DRAVO_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
}

# ccache keys on paths relative to the checkout and ignores the build folder's path, so a fresh
# clone or a second work tree of the same commit hits the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR=1
# The build's date (the debug build text) is the commit's, so that a file that shows it compiles
# the same in every clone and comes from the cache too.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || true)
    [ -n "$SOURCE_DATE_EPOCH" ] && export SOURCE_DATE_EPOCH || unset SOURCE_DATE_EPOCH
fi

# dravo_build DIR BUILD_TYPE [extra cmake args...]
dravo_build() {
    local dir=$1 type=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}
