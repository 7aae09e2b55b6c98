#!/usr/bin/env python3
"""Draws assets/images/book12.png, the subject picture of the lecture pages: an open book in the
client's navy with a transparent background, 270 pixels square.

The pages show it at most 90 pixels across (the subject cards of a wide phone), so 270 pixels hold
every device pixel a screen at 3x shows; smaller boxes and screens scale it down. The book is
drawn on a grid of 96 units and sampled SAMPLES x SAMPLES times per pixel, so that its slanted
edges are smooth at every size."""
import struct
import sys
import zlib

SIZE = 270
UNITS = 96
SAMPLES = 4
NAVY = (0x23, 0x36, 0x68)
PAGE = (255, 255, 255)
LINE = (0xB0, 0xBE, 0xD9)


def colour(x, y):
    """The colour at (x, y) in units, None outside the book."""
    cx = UNITS / 2
    top, bottom = 22, 78
    left, right = 10, UNITS - 10
    if not left <= x <= right:
        return None
    # The cover: two halves that dip towards the spine.
    dip = 6 * (1 - abs(x - cx) / (cx - left))
    if not top + dip - 2 <= y <= bottom + dip:
        return None
    if abs(x - cx) < 1.5:
        return NAVY
    if left + 4 <= x <= right - 4 and top + dip + 2 <= y <= bottom + dip - 6:
        rel = (y - top - dip) % 9
        if 5 < rel < 7 and (left + 10 <= x <= cx - 6 or cx + 6 <= x <= right - 10):
            return LINE
        return PAGE
    return NAVY


def pixel(px, py):
    totals = [0, 0, 0]
    covered = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            # Unit (x, y) is the middle of a square from x - 0.5 to x + 0.5.
            c = colour((px + (sx + 0.5) / SAMPLES) * UNITS / SIZE - 0.5,
                       (py + (sy + 0.5) / SAMPLES) * UNITS / SIZE - 0.5)
            if c is None:
                continue
            covered += 1
            for i in range(3):
                totals[i] += c[i]
    if covered == 0:
        return (0, 0, 0, 0)
    alpha = round(255 * covered / (SAMPLES * SAMPLES))
    return tuple(round(t / covered) for t in totals) + (alpha,)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open(sys.argv[1] if len(sys.argv) > 1 else "assets/images/book12.png", "wb") as out:
    out.write(png)
