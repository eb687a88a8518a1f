#!/usr/bin/env bash
# Builds the libraries the browser build links, SDL2, Bullet and
# Recast/Detour, for WebAssembly from Debian's own source packages (the same
# versions the native build uses), once, into build/web-libs/prefix. The
# header-only libraries (glm, nlohmann-json, stb) come from their Debian
# packages and are linked into the prefix, so the cross build never sees the
# rest of /usr/include. Emscripten's own ports would be downloaded from the
# internet; these come through apt like everything else.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD/build/web-libs"
prefix="$root/prefix"
stamp="$prefix/.built"
say() { echo "web-libs: $*" >&2; }
[ -f "$stamp" ] && exit 0

# The source packages need a deb-src entry for the suites the machine already
# installs from; added once, beside the machine's own list.
add_deb_src() {
    grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
    local list=/etc/apt/sources.list.d/debian.sources
    [ -f "$list" ] || { say "no $list to take the suites from; add a deb-src entry by hand"; exit 1; }
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    say "adding a deb-src entry for the machine's own suites"
    sed 's/^Types: deb$/Types: deb-src/' "$list" | $sudo tee /etc/apt/sources.list.d/school-web-src.sources >/dev/null
    $sudo apt-get update -qq
}

# apt checks each file against the signed index; dpkg-source checks them
# against the .dsc again as it unpacks.
fetch() {
    local package=$1
    mkdir -p "$root/src"
    if ! ls -d "$root/src/$package"-*/ >/dev/null 2>&1; then
        (cd "$root/src" && apt-get source --download-only -qq "$package" 2>&1 |
            grep -v '^W: Download is performed unsandboxed' || true)
        local dsc
        dsc=$(ls "$root/src/${package}"_*.dsc 2>/dev/null | head -n1)
        [ -n "$dsc" ] || { say "the source package $package could not be downloaded (see apt's message above)"; exit 1; }
        (cd "$root/src" && dpkg-source -x "$(basename "$dsc")" >/dev/null)
    fi
}

source_dir() { ls -d "$root/src/$1"-*/ | head -n1; }

build() {
    local name=$1 src=$2
    shift 2
    say "building $name for WebAssembly"
    emcmake cmake -S "$src" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$root/build-$name.log" 2>&1 ||
        { tail -n 30 "$root/build-$name.log"; exit 1; }
    cmake --build "$root/build/$name" >>"$root/build-$name.log" 2>&1 || { tail -n 30 "$root/build-$name.log"; exit 1; }
    cmake --install "$root/build/$name" >>"$root/build-$name.log" 2>&1 || { tail -n 30 "$root/build-$name.log"; exit 1; }
}

# Debian's emscripten finds its JavaScript helpers only in Debian's module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

add_deb_src
for p in libsdl2 bullet recastnavigation; do fetch "$p"; done

build sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build bullet "$(source_dir bullet)" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_EGL=OFF -DINSTALL_LIBS=ON \
    -DINSTALL_CMAKE_FILES=ON
build recast "$(source_dir recastnavigation)" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF

for header in glm nlohmann stb; do ln -sfn "/usr/include/$header" "$prefix/include/$header"; done
touch "$stamp"
say "done: $prefix"
