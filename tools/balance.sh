#!/usr/bin/env bash
# The game's difficulty as the bot meets it: plays N story runs (no rewarded
# advertisements, so no revive) at each accuracy and N endless runs, several
# at once, on seeds no test uses, and prints a table of wins, times to win,
# notebooks at a loss, what ended each run and which characters acted on the
# player. Every accuracy plays the same seeds, so the rows compare.
#
#   bash tools/balance.sh [-n RUNS] [-j JOBS] [-a "1 0.9 0.8"] [-e "0.9"]
#                         [-m ENDLESS_MINUTES] [-s FIRST_SEED] [-b RUNNER]
#                         [-k KEEP_DIR]
#
# -e "" leaves the endless runs out; -s plays other seeds (story from
# FIRST_SEED, endless from FIRST_SEED + 1000); -k keeps every run's timeline.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=40
jobs=6
story_accuracies="1 0.9 0.8"
endless_accuracies="0.9"
endless_minutes=30
runner=build/release/app/headless/school_headless
keep=""
# Seeds the tests never play (they use single figures).
story_seed=1000
endless_seed=2000

while getopts "n:j:a:e:m:s:b:k:" flag; do
    case "$flag" in
        n) runs="$OPTARG" ;;
        j) jobs="$OPTARG" ;;
        a) story_accuracies="$OPTARG" ;;
        e) endless_accuracies="$OPTARG" ;;
        m) endless_minutes="$OPTARG" ;;
        s) story_seed="$OPTARG"; endless_seed=$((OPTARG + 1000)) ;;
        b) runner="$OPTARG" ;;
        k) keep="$OPTARG" ;;
        *) sed -n '2,14p' "$0" >&2; exit 2 ;;
    esac
done

if [ ! -x "$runner" ]; then
    echo "balance: building the release runner" >&2
    cmake --preset release >/dev/null
    cmake --build --preset release >/dev/null
fi

work="${keep:-$(mktemp -d)}"
mkdir -p "$work"
[ -n "$keep" ] || trap 'rm -rf "$work"' EXIT

# One line per run: mode accuracy seed minutes.
plan="$work/plan"
: >"$plan"
for accuracy in $story_accuracies; do
    for ((i = 0; i < runs; i++)); do echo "story $accuracy $((story_seed + i)) 15" >>"$plan"; done
done
for accuracy in $endless_accuracies; do
    for ((i = 0; i < runs; i++)); do echo "endless $accuracy $((endless_seed + i)) $endless_minutes" >>"$plan"; done
done
total=$(wc -l <"$plan")

# The endless mode opens after a story win: every endless run starts from the
# data folder of one won story run.
unlocked="$work/unlocked.data"
if [ -n "$endless_accuracies" ] &&
    ! "$runner" --autoplay --ads none --mode story --accuracy 1 --seed 1 --data-dir "$unlocked" |
    grep -q '^summary: won'; then
    echo "balance: the story run that opens the endless mode was not won" >&2
    exit 1
fi

play() {
    local mode="$1" accuracy="$2" seed="$3" minutes="$4"
    local name="$work/$mode-$accuracy-$seed"
    if [ "$mode" = endless ]; then cp -r "$unlocked" "$name.data"; fi
    "$runner" --autoplay --ads none --mode "$mode" --accuracy "$accuracy" --seed "$seed" \
        --minutes "$minutes" --data-dir "$name.data" >"$name.part" 2>&1 || true
    mv "$name.part" "$name.log"
    rm -rf "$name.data"
}
export -f play
export runner work unlocked

xargs -P "$jobs" -L 1 bash -c 'play "$@"' _ <"$plan" &
players=$!
started=$SECONDS
while kill -0 "$players" 2>/dev/null; do
    done=$(find "$work" -maxdepth 1 -name '*.log' | wc -l)
    printf '\rbalance: %d of %d runs played, %d s' "$done" "$total" $((SECONDS - started)) >&2
    sleep 2
done
wait "$players"
printf '\rbalance: %d of %d runs played in %d s\n' "$total" "$total" $((SECONDS - started)) >&2

python3 tools/balance_table.py "$work"
