#!/usr/bin/env python3
"""Names every source file the browser build compiles that starts a thread of
its own (std::thread, std::jthread, std::async, pthread_create). The browser
build has no threads: such code builds and passes every native test, then
fails in the page. Work that wants other cores goes through engine/core/Workers
(WorkerCount, RunOnWorkers), where the caller does it alone without threads.

    check_threads.py SOURCE_ROOT
"""
import re
import sys
from pathlib import Path

# The only places allowed to start one, and why they are safe in the browser.
ALLOWED = {
    "engine/core/Workers.cpp": "the worker pool itself, which starts none where HasThreads() is false",
    "engine/services/AnalyticsSdk.h": "the analytics check's one thread, declared",
    "engine/services/AnalyticsSdk.cpp": "the analytics check's one thread, started only when HasThreads()",
}
# Compiled only into the native executables, which always have threads.
NATIVE_ONLY = ("app/headless", "app/desktop")

starts = re.compile(r"\bstd::j?thread\b(?!\s*::)|\bstd::async\b|\bpthread_create\b")
# Comments and string literals, so a sentence about threads is not a thread.
ignored = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)


def offenders(root):
    for folder in ("app", "engine", "game"):
        for path in sorted((root / folder).rglob("*")):
            name = path.relative_to(root).as_posix()
            if path.suffix not in (".h", ".cpp") or name in ALLOWED or name.startswith(NATIVE_ONLY):
                continue
            code = ignored.sub(lambda m: "\n" * m.group(0).count("\n"), path.read_text(errors="replace"))
            for number, line in enumerate(code.split("\n"), 1):
                for m in starts.finditer(line):
                    yield f"{name}:{number}: {m.group(0)}"


def main():
    found = list(offenders(Path(sys.argv[1])))
    if found:
        sys.exit("FAIL: the browser build has no threads; use engine/core/Workers.h (RunOnWorkers) instead:\n  " +
                 "\n  ".join(found))
    print("ok: no thread is started outside engine/core/Workers")


if __name__ == "__main__":
    main()
