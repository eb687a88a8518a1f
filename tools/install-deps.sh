#!/usr/bin/env bash
# Installs the Debian packages the game builds, tests and plays with; with
# --web, also those of the browser build and its test (Emscripten, the tools
# that unpack Debian source packages, Chromium, and Node where the machine has
# none). Safe to run again: apt-get skips what is already there.
set -euo pipefail
PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format-14 pkg-config
  libglm-dev nlohmann-json3-dev libbullet-dev librecast-dev
  libsdl2-dev libepoxy-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core strace
)
if [ "${1:-}" = "--web" ]; then
    PACKAGES+=(emscripten dpkg-dev chromium python3)
    command -v node >/dev/null && command -v npm >/dev/null || PACKAGES+=(nodejs npm)
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
