#!/usr/bin/env python3
"""Prints the balance table of the runs tools/balance.sh played.

Reads every MODE-ACCURACY-SEED.log in the folder given: the runner's summary
line ("summary: won after ...") and its line of who acted on the player.
"""
import pathlib
import re
import statistics
import sys

SUMMARY = re.compile(
    r"^summary: (?P<end>won|lost|time cap reached|stopped) after (?P<seconds>[\d.]+) s of game time; "
    r"notebooks (?P<notebooks>\d+), wrong answers (?P<wrong>\d+)")
ACTED = re.compile(r"^acted on the player: (.*)$")
# The characters in the order the table names them.
CHARACTERS = ["principal", "playtime", "firstprize", "sweeper", "bully", "bean"]
# Timelines of runners older than the "acted on the player" line.
OLD_SIGNS = {
    "principal": "sent to detention",
    "playtime": "caught by Playtime",
    "firstprize": "free of FirstPrize",
    "sweeper": "carried off",
    "bully": "the bully blocks",
}
ENDS = {"won": "won", "lost": "caught", "time cap reached": "time cap", "stopped": "stopped"}


def read_run(path):
    run = {"end": "no summary", "seconds": 0.0, "notebooks": 0, "wrong": 0, "acted": {}}
    old = {name: 0 for name in OLD_SIGNS}
    for line in path.read_text(errors="replace").splitlines():
        if m := SUMMARY.match(line):
            run.update(end=ENDS[m["end"]], seconds=float(m["seconds"]), notebooks=int(m["notebooks"]),
                       wrong=int(m["wrong"]))
        elif m := ACTED.match(line):
            for part in m[1].split(", "):
                name, _, count = part.rpartition(" ")
                run["acted"][name] = int(count)
        else:
            for name, sign in OLD_SIGNS.items():
                if sign in line:
                    old[name] += 1
    if not run["acted"]:
        run["acted"] = old
    return run


def median(values, digits=0):
    return f"{statistics.median(values):.{digits}f}" if values else "-"


def main():
    folder = pathlib.Path(sys.argv[1])
    groups = {}
    for path in sorted(folder.glob("*.log")):
        mode, accuracy, _seed = path.stem.split("-")
        groups.setdefault((mode, float(accuracy)), []).append(read_run(path))
    print("| mode | accuracy | runs | wins | median s to win | median notebooks | at a loss | "
          "wrong answers | ended by | acted on the player (runs) |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for (mode, accuracy), runs in sorted(groups.items(), key=lambda g: (g[0][0] != "story", -g[0][1])):
        wins = [r for r in runs if r["end"] == "won"]
        lost = [r for r in runs if r["end"] != "won"]
        ends = {}
        for r in runs:
            ends[r["end"]] = ends.get(r["end"], 0) + 1
        acted = ", ".join(f"{name} {sum(1 for r in runs if r['acted'].get(name, 0) > 0)}"
                          for name in CHARACTERS)
        print(f"| {mode} | {accuracy:g} | {len(runs)} | {len(wins)} | {median([r['seconds'] for r in wins])} | "
              f"{median([r['notebooks'] for r in runs])} | {median([r['notebooks'] for r in lost])} | "
              f"{median([r['wrong'] for r in runs])} | "
              f"{', '.join(f'{end} {n}' for end, n in sorted(ends.items()))} | {acted} |")


if __name__ == "__main__":
    main()
