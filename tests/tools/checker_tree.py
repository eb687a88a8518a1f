"""Runs one of tools/'s source checkers on a small tree made for a test: the
game's top folders, and each file of `files` (path -> text) written into it."""
import os
import subprocess
import sys
import tempfile

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")


def run_checker(checker, files, *options):
    with tempfile.TemporaryDirectory() as repo:
        for folder in ("app", "engine", "game"):
            os.makedirs(os.path.join(repo, folder))
        for path, text in files.items():
            full = os.path.join(repo, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        return subprocess.run([sys.executable, os.path.join(TOOLS, checker), *options, repo], capture_output=True, text=True)
