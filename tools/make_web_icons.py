#!/usr/bin/env python3
"""Paints the web build's home-screen icons (app/web/page/icon-*.png): a
notebook on a school-board green, watched by two eyes from the dark. Run it
again after changing the picture; the PNGs are committed."""
import struct
import zlib
from pathlib import Path

BOARD = (28, 46, 36)
PAPER = (232, 228, 216)
LINE = (120, 150, 190)
SPINE = (200, 60, 50)
EYE = (240, 200, 70)


def colour_at(u, v):
    """The picture on a unit square, u right and v down."""
    # Eyes above the notebook, where a maskable icon's safe circle still shows them.
    for ex in (0.40, 0.60):
        if ((u - ex) / 0.055) ** 2 + ((v - 0.25) / 0.03) ** 2 <= 1:
            return EYE
    if 0.30 <= u <= 0.70 and 0.36 <= v <= 0.80:
        if u <= 0.35:
            return SPINE
        for line in range(5):
            if abs(v - (0.45 + line * 0.07)) <= 0.006 and u >= 0.39:
                return LINE
        return PAPER
    return BOARD


def png(size):
    rows = b"".join(
        b"\0" + bytes(c for x in range(size) for c in colour_at((x + 0.5) / size, (y + 0.5) / size))
        for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(
        b"IEND", b"")


folder = Path(__file__).resolve().parent.parent / "app/web/page"
for size in (192, 512):
    (folder / f"icon-{size}.png").write_bytes(png(size))
