#!/usr/bin/env bash
# Builds the optimised game and plays it: the desktop window where there is a
# display; where there is none, the headless autoplay run, in which the bot
# plays a whole run and prints its timeline. Only what playing needs is
# built. Arguments go to the game (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "play: $*" >&2; }

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  target=school_desktop
  say "a display is here: the game will open in a window"
else
  target=school_headless
  say "no display (DISPLAY and WAYLAND_DISPLAY are unset): the bot will play the headless autoplay run instead"
fi

say "step 1 of 3: the Debian packages the game needs (missing ones are installed)"
bash tools/install-deps.sh
say "step 2 of 3: configuring the optimised build in build/release"
cmake --preset release >/dev/null
say "step 3 of 3: building $target (the first build takes a few minutes)"
cmake --build --preset release --target "$target"

if [ "$target" = school_desktop ]; then
  say "starting the game; close the window or press Ctrl-C to quit"
  exec build/release/app/desktop/school_desktop "$@"
fi
say "starting the autoplay run; Ctrl-C stops it"
exec build/release/app/headless/school_headless --autoplay "$@"
