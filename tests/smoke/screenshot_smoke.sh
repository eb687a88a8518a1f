#!/usr/bin/env bash
# Renders the game under a virtual display and checks the picture: not blank,
# and what the runner reports drawing really shows where it put it. With the
# bot, the runner plays unseen until the game-time cap, then draws.
#   menu   the main menu with its title; it keeps no baked light, which would
#          replace the school's
#   upright  the main menu on a phone held upright (720x1280), its title whole
#   goal   the run's opening seconds: the mode's goal over the view
#   reticle  the reticle at the middle of the view, drawn where the HUD put it
#   store  the bot in the open store, with the store's title, after a purchase
#   browse the store opened only to look (--stay-in-store without --buy)
#   hud    a run under way: the HUD's notebook counter, once on desktop
#          OpenGL and once on OpenGL ES 3.0, as a phone would run it
#   radar  the radar the bot switched on in the run's first minute
#   pad    the think pad of the first notebook the bot opens, before it answers
#   vending  the player, brought into the run by the bot, before a vending
#          machine, which shows where the runner says it lands
#   carried  the sweeper carrying the player off down its hallway: the view
#          looks where the player is taken, from outside every figure
#   classroom  a classroom's rows of desks, each with its chair
#   door   a classroom door up close: its frame, windows, rail, kick plates
#          and handles
#   exit   the exit sign over the front exit, seen from inside: EXIT lit
#   teacher  the head teacher's catch up close, half a second in: his figure
#          lunging, his face framed whole, the HUD still showing (the painted
#          jump scare of the same face comes once the lunge is over; the lose
#          picture shows it)
#   flicker  a lit hallway, then the same moment with the nearest lamp gone
#          out as in a flicker: the lamp shows dark where it was lit, and
#          its sparks glow below it
#   lose   the lose panel over the jump scare once the bot is caught, with no
#          advertisement to revive with (in 3 s after the catch, 180 frames)
#   win    the win panel with its times once the bot escapes
#   screenshot_smoke.sh HEADLESS_BINARY OUTPUT_FOLDER menu|upright|goal|reticle|store|browse|hud|radar|pad|vending|carried|classroom|door|exit|teacher|flicker|lose|win
set -euo pipefail
runner="$1"
out="$2"
shot="$3"
here="$(cd "$(dirname "$0")/../.." && pwd)"
apis=(desktop)
size=1280x720
case "$shot" in
  menu) frames=30 pattern='SCHOOL' options=() ;;
  upright) frames=30 pattern='SCHOOL' options=() size=720x1280 ;;
  goal) frames=30 pattern='Find 7 notebooks, then an exit' options=(--autoplay --minutes 0.03) ;;
  reticle) frames=30 pattern='panel:Reticle' options=(--autoplay --minutes 0.03) ;;
  store) frames=30 pattern='STORE' options=(--autoplay --minutes 0.05 --stay-in-store --coins 200 --buy Soda) ;;
  browse) frames=30 pattern='STORE' options=(--autoplay --minutes 0.05 --stay-in-store) ;;
  hud) frames=90 pattern='[0-9]+/[0-9]+' options=(--autoplay --minutes 0.1) apis=(desktop gles) ;;
  radar) frames=60 pattern='panel:Radar' options=(--autoplay --minutes 0.25 --use-radar) ;;
  pad) frames=30 pattern='^(Math|Writing|Art|Match)$' options=(--autoplay --at-pad) ;;
  vending) frames=90 pattern='object:vending_soda' options=(--autoplay --view vending_soda) ;;
  carried) frames=60 pattern='carried:Sweeper' options=(--autoplay --carried) ;;
  classroom) frames=30 pattern='prop:desk 87' options=(--autoplay --view 'desk 87') ;;
  door) frames=30 pattern='prop:door_classroom_1a_s' options=(--autoplay --view door_classroom_1a_s) ;;
  exit) frames=30 pattern='prop:exit_front:behind' options=(--autoplay --view exit_front:behind) ;;
  teacher) frames=30 pattern='face:gorvo' options=(--autoplay --accuracy 0 --minutes 12) ;;
  flicker) frames=30 pattern='[0-9]+/[0-9]+' options=(--autoplay --minutes 0.01) ;;
  lose) frames=200 pattern='REVIVE\?' options=(--autoplay --accuracy 0 --ads none) ;;
  win) frames=20 pattern='Time: .*' options=(--autoplay --accuracy 1) ;;
  *) echo "unknown picture '$shot'" >&2; exit 2 ;;
esac
rm -rf "$out"
mkdir -p "$out"
for api in "${apis[@]}"; do
  flag=()
  [ "$api" = gles ] && flag=(--gles)
  xvfb-run -a -s "-screen 0 ${size}x24" \
    "$runner" --screenshot "$out/$api.png" --frames "$frames" --size "$size" --data-dir "$out/data-$api" \
    --seed 3 "${flag[@]}" "${options[@]}" >"$out/$api.txt"
  grep -q "^graphics: $([ "$api" = gles ] && echo 'OpenGL ES' || echo '[0-9]')" "$out/$api.txt" ||
    { echo "FAIL: the $api run did not get the context it asked for"; head -1 "$out/$api.txt"; exit 1; }
  python3 "$here/tools/check_screenshot.py" "$out/$api.png" "$out/$api.txt" "$pattern"
done
if [ "$shot" = menu ] && [ -e "$out/data-desktop/cache/lightmap.cache" ]; then
  echo "FAIL: the menu, which has no lamps, wrote the lightmap cache the school keeps its light in"
  exit 1
fi
if [ "$shot" = teacher ]; then
  # Nothing covers the lunge yet: the notebook counter shows where it is drawn.
  python3 "$here/tools/check_screenshot.py" "$out/desktop.png" "$out/desktop.txt" '[0-9]+/[0-9]+'
fi
if [ "$shot" = flicker ]; then
  xvfb-run -a -s "-screen 0 1280x720x24" \
    "$runner" --screenshot "$out/off.png" --frames "$frames" --size 1280x720 --data-dir "$out/data-off" \
    --seed 3 "${options[@]}" --lamp-off >"$out/off.txt"
  python3 "$here/tools/check_screenshot.py" "$out/off.png" "$out/off.txt" lamp:off "$out/desktop.png"
  python3 "$here/tools/check_screenshot.py" "$out/off.png" "$out/off.txt" sparks:lamp "$out/desktop.png"
fi
