#!/usr/bin/env python3
"""Names every source file that includes an OpenGL header other than
app/platform/Gl.h, which picks libepoxy on the desktop and WebGL 2 in the
browser build: a file that includes <epoxy/gl.h> itself builds on the desktop
and breaks the browser build.

    check_gl_include.py SOURCE_ROOT
"""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
allowed = root / "app/platform/Gl.h"
direct = re.compile(r'^\s*#\s*include\s*[<"](epoxy/[^>"]+|GLES\d?/[^>"]+|GL/[^>"]+)[>"]', re.M)
offenders = [f"{path.relative_to(root)} includes {m.group(1)}"
             for folder in ("app", "engine", "game")
             for path in sorted((root / folder).rglob("*"))
             if path.suffix in (".h", ".cpp") and path != allowed
             for m in direct.finditer(path.read_text(errors="replace"))]
if offenders:
    sys.exit("FAIL: include app/platform/Gl.h instead:\n  " + "\n  ".join(offenders))
print("ok: OpenGL is included only through app/platform/Gl.h")
