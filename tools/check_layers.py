#!/usr/bin/env python3
"""Fails when a folder of game/ includes one it may not.

game/ stands in tiers (ARCHITECTURE.md draws them):
- the model at the bottom: it includes only the model (and the engine);
- the features side by side above it: each includes only itself and the
  model, never another feature; what one feature offers another is a port;
- content/, the content readers: the model and the features;
- scenes/, which assembles everything: any folder.
No two folders may include each other, even round a longer cycle. Each
message names the offending include line (file:line and the include).

Usage: check_layers.py [--counts] [REPO]   (the repository root; default: this tree)
--counts also prints the arrows between folders, the floors (the longest
chain of arrows, counted in folders) and every include from one feature into
another.
"""
import os
import re
import sys

MODEL = {"foundation", "run", "items", "services", "ports", "widgets"}
FEATURES = {"cast", "player", "world", "quiz", "hud", "menu"}
TIERS = {**{f: "model" for f in MODEL}, **{f: "feature" for f in FEATURES}, "content": "content",
         "scenes": "scenes"}
# What each tier may include besides its own folder.
ALLOWED = {
    "model": {"model"},
    "feature": {"model"},
    "content": {"model", "feature"},
    "scenes": {"model", "feature", "content"},
}

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"game/([^/"]+)/[^"]*"', re.MULTILINE)


def include_lines(game_dir):
    """Every include of another folder: (folder, included folder, "file:line: #include ...")."""
    found = []
    for root, dirs, files in os.walk(game_dir):
        dirs.sort()
        rel = os.path.relpath(root, game_dir)
        if rel == ".":
            continue  # files at the top of game/ belong to no folder
        folder = rel.split(os.sep)[0]
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as source:
                text = source.read()
            for match in INCLUDE.finditer(text):
                target = match.group(1)
                if target == folder:
                    continue
                line = text.count("\n", 0, match.start()) + 1
                where = os.path.relpath(path, os.path.dirname(game_dir))
                found.append((folder, target, f"{where}:{line}: {match.group(0).strip()}"))
    return found


def folders_of(game_dir):
    return sorted(d for d in os.listdir(game_dir) if os.path.isdir(os.path.join(game_dir, d)))


def tier_faults(folders, lines):
    faults = [f"game/{f}/ belongs to no tier: add it to check_layers.py and ARCHITECTURE.md"
              for f in folders if f not in TIERS]
    for here, there, where in lines:
        if here not in TIERS or there not in TIERS:
            continue
        if TIERS[there] not in ALLOWED[TIERS[here]]:
            what = "another feature" if TIERS[here] == TIERS[there] == "feature" else f"the {TIERS[there]} tier"
            faults.append(f"{where}  ({TIERS[here]} {here}/ includes {what}: {there}/)")
    return faults


def graph_of(lines):
    """folder -> {included folder: first include line that reaches it}."""
    graph = {}
    for here, there, where in lines:
        graph.setdefault(here, {}).setdefault(there, where)
    return graph


def find_cycle(graph):
    """One cycle as a list of folders [a, b, ..., a], or None."""
    state = {}  # folder -> "open" while on the path, "done" once explored
    path = []

    def visit(folder):
        state[folder] = "open"
        path.append(folder)
        for target in sorted(graph.get(folder, {})):
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                cycle = visit(target)
                if cycle:
                    return cycle
        path.pop()
        state[folder] = "done"
        return None

    for folder in sorted(graph):
        if folder not in state:
            cycle = visit(folder)
            if cycle:
                return cycle
    return None


def floors(graph, folders):
    """The longest chain of arrows, counted in folders (an acyclic graph)."""
    height = {}

    def of(folder):
        if folder not in height:
            height[folder] = 1 + max((of(t) for t in graph.get(folder, {})), default=0)
        return height[folder]

    return max((of(f) for f in folders), default=0)


def print_counts(folders, graph, lines):
    arrows = sum(len(targets) for targets in graph.values())
    across = [where for here, there, where in lines
              if here in FEATURES and there in FEATURES]
    print(f"game folders: {len(folders)}, arrows between them: {arrows}, floors: {floors(graph, folders)}")
    print(f"include lines from one feature into another: {len(across)}")
    for where in across:
        print(f"  {where}")


def main(argv):
    args = [a for a in argv[1:] if a != "--counts"]
    repo = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    game_dir = os.path.join(repo, "game")
    folders = folders_of(game_dir)
    lines = include_lines(game_dir)
    graph = graph_of(lines)
    cycle = find_cycle(graph)
    if "--counts" in argv[1:] and not cycle:
        print_counts(folders, graph, lines)
    faults = tier_faults(folders, lines)
    if cycle:
        faults.append("include cycle " + " -> ".join(cycle))
        faults += [f"  {here} -> {there}: {graph[here][there]}" for here, there in zip(cycle, cycle[1:])]
    if not faults:
        print(f"game layers: {len(folders)} folders in their tiers, no include across features, no cycle")
        return 0
    print("game layers:", file=sys.stderr)
    for fault in faults:
        print(f"  {fault}", file=sys.stderr)
    print("A feature reaches another through a port in game/ports (handed over as a Peer, or its static\n"
          "Instance()); code that two features share moves down into the model.", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
