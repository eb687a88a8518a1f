#!/usr/bin/env bash
# Builds the optimised game and plays it: the desktop window where there is a
# display, the headless autoplay run where there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/release/app/desktop/school_desktop ]; then
  exec build/release/app/desktop/school_desktop "$@"
fi
exec build/release/app/headless/school_headless --autoplay "$@"
