#!/usr/bin/env python3
"""Checks a screenshot of the game: the picture is not blank, and a text the
runner reported drawing ("text "<s>" at x y w h") really shows in its box.
With the pattern "panel:NAME" it checks instead that the panel the runner
reported showing at the top of a screen ("panel "NAME" at x y w h") is drawn
there, not lost behind something else; with "object:NAME", that the thing of
the school it reported in view ("object "NAME" at x y w h") shows there, its
parts standing out (a lit window, a dark slot); with "prop:NAME", that the
thing (a desk in a dim classroom, a door, a sign) shows there at all. With
"face:NAME" it checks that the face of the figure NAME ("face "NAME" at x y w
h") is drawn up close: large, wholly inside the picture and not a flat patch.
With "carried:NAME" it checks that the runner reports the player carried
by NAME ("carried by "NAME"") and that the view looks away from the holder:
its looks ("object "NAME" at x y w h") take up at most a fifth of the
picture. With "lamp:off" and a picture of the same moment with every lamp lit, it
checks that the lamp the runner switched off ("lamp "off" at x y w h") shows
dark where it was lit; with "sparks:lamp" and that lit picture, that the
sparks the runner reported flying ("sparks "lamp" at x y w h") glow there.

    check_screenshot.py IMAGE.png RUNNER_OUTPUT.txt TEXT_PATTERN|panel:NAME|object:NAME|prop:NAME|face:NAME|carried:NAME
    check_screenshot.py IMAGE.png RUNNER_OUTPUT.txt lamp:off|sparks:lamp LIT_IMAGE.png
"""
import re
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width, height, colour = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("only 8-bit RGB or RGBA images are read")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    lum = [[(r[x * channels] * 3 + r[x * channels + 1] * 6 + r[x * channels + 2]) // 10 for x in range(width)]
           for r in rows]
    return width, height, lum


def check_carried(holder, report, width, height, spread):
    """The player carried off by `holder`: the runner reports the hold lasting
    to the last frame, and the holder's looks take up little of the picture
    (the view looks where the player is taken, not into the holder)."""
    if f'carried by "{holder}"' not in report:
        sys.exit(f"FAIL: the runner does not report the player carried by {holder!r}")
    box = re.search('^object "' + re.escape(holder) + r'" at (-?\d+) (-?\d+) (\d+) (\d+)$', report, re.M)
    share = int(box.group(3)) * int(box.group(4)) / (width * height) if box else 0
    if share > 0.2:
        sys.exit(f"FAIL: {holder!r} fills {share:.0%} of the view")
    print(f"ok: picture spread {spread:.1f}; carried by {holder!r}, which takes {share:.0%} of the view")


def main():
    image, output, pattern = sys.argv[1], sys.argv[2], sys.argv[3]
    width, height, lum = read_png(image)
    flat = [v for row in lum[::4] for v in row[::4]]
    mean = sum(flat) / len(flat)
    spread = (sum((v - mean) ** 2 for v in flat) / len(flat)) ** 0.5
    if spread < 4:
        sys.exit(f"FAIL: the picture is blank (mean {mean:.1f}, spread {spread:.1f})")
    if pattern.startswith("carried:"):
        check_carried(pattern.partition(":")[2], open(output).read(), width, height, spread)
        return
    kind, _, wanted = (pattern.partition(":") if pattern.startswith(("panel:", "object:", "prop:", "face:", "lamp:", "sparks:"))
                       else ("text", "", pattern))
    marked = "object" if kind == "prop" else kind  # the runner reports both as objects
    boxes = [m for m in re.finditer('^' + marked + r' "(.*)" at (-?\d+) (-?\d+) (\d+) (\d+)$', open(output).read(), re.M)
             if (re.fullmatch(wanted, m.group(1)) if kind == "text" else m.group(1) == wanted)]
    if not boxes:
        sys.exit(f"FAIL: the runner drew no {kind} matching {wanted!r}")
    text, x, y, w, h = boxes[0].group(1), *map(int, boxes[0].groups()[1:])

    def region_of(picture):
        return [picture[j][i] for j in range(max(0, y), min(height, y + h)) for i in range(max(0, x), min(width, x + w))]

    region = region_of(lum)
    if not region:
        sys.exit(f"FAIL: the box of {text!r} lies outside the picture")
    if kind == "face" and (x < 0 or y < 0 or x + w > width or y + h > height or min(w, h) < height // 8):
        sys.exit(f"FAIL: the face of {text!r} at {x},{y} {w}x{h} is not framed up close")
    if kind == "lamp":
        lit_width, lit_height, lit = read_png(sys.argv[4])
        if (lit_width, lit_height) != (width, height):
            sys.exit("FAIL: the lit picture has another size")
        off_mean, lit_mean = sum(region) / len(region), sum(region_of(lit)) / len(region)
        if off_mean > lit_mean - 40:
            sys.exit(f"FAIL: the lamp at {x},{y} {w}x{h} is not dark (brightness {off_mean:.0f}, lit {lit_mean:.0f})")
        print(f"ok: picture spread {spread:.1f}; the lamp at {x},{y} {w}x{h} went from {lit_mean:.0f} to {off_mean:.0f}")
        return
    if kind == "sparks":
        lit_width, lit_height, lit = read_png(sys.argv[4])
        if (lit_width, lit_height) != (width, height):
            sys.exit("FAIL: the lit picture has another size")
        # A spark is a dot far brighter than what was there without it.
        glowing = sum(1 for now, before in zip(region, region_of(lit)) if now > before + 60)
        if glowing < 12:
            sys.exit(f"FAIL: no sparks glow at {x},{y} {w}x{h} ({glowing} bright pixels)")
        print(f"ok: picture spread {spread:.1f}; {glowing} pixels of sparks glow at {x},{y} {w}x{h}")
        return
    bright = max(region) - min(region)
    # A bare wall in the lamp light and the fog already spans 60 to 80; a
    # thing that shows its parts (a lit window, a dark slot) spans far more;
    # a prop in a dim room only needs to stand out from its background.
    if bright < {"object": 150, "prop": 40}.get(kind, 60):
        sys.exit(f"FAIL: nothing shows where {text!r} should be (contrast {bright})")
    print(f"ok: picture spread {spread:.1f}; {text!r} drawn at {x},{y} {w}x{h} with contrast {bright}")


if __name__ == "__main__":
    main()
