#!/usr/bin/env python3
"""Fails when the folders of game/ include each other in a cycle.

Every folder of game/ is one layer and includes only the layers below it
(ARCHITECTURE.md lists them from the top). A cycle means two layers lean on
each other, so neither can be built, tested or understood without the other.
The message names the folders of one cycle and, for each step of it, one
include line that makes that step.

Usage: check_layers.py [REPO]   (the repository root; default: this tree)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"game/([^/"]+)/[^"]*"', re.MULTILINE)


def include_graph(game_dir):
    """folder -> {included folder: first include line that reaches it}."""
    graph = {}
    for root, _, files in os.walk(game_dir):
        rel = os.path.relpath(root, game_dir)
        if rel == ".":
            continue  # files at the top of game/ belong to no layer
        folder = rel.split(os.sep)[0]
        edges = graph.setdefault(folder, {})
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as source:
                text = source.read()
            for match in INCLUDE.finditer(text):
                target = match.group(1)
                if target == folder or target in edges:
                    continue
                line = text.count("\n", 0, match.start()) + 1
                where = os.path.relpath(path, os.path.dirname(game_dir))
                edges[target] = f"{where}:{line}: {match.group(0).strip()}"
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


def main(argv):
    repo = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    graph = include_graph(os.path.join(repo, "game"))
    cycle = find_cycle(graph)
    if not cycle:
        print(f"game layers: no include cycle between {len(graph)} folders")
        return 0
    print("game layers: include cycle " + " -> ".join(cycle), file=sys.stderr)
    for here, there in zip(cycle, cycle[1:]):
        print(f"  {here} -> {there}: {graph[here][there]}", file=sys.stderr)
    print("Move the code down a layer, or reach the higher layer through an interface that lives below.",
          file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
