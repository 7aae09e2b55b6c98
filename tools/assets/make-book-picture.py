#!/usr/bin/env python3
"""Draws assets/images/book12.png, the subject picture of the lecture pages: an open book in the
client's navy, 96 pixels square, with a transparent background."""
import struct
import sys
import zlib

SIZE = 96
NAVY = (0x23, 0x36, 0x68, 255)
PAGE = (255, 255, 255, 255)
LINE = (0xB0, 0xBE, 0xD9, 255)
CLEAR = (0, 0, 0, 0)


def pixel(x, y):
    cx = SIZE / 2
    top, bottom = 22, 78
    left, right = 10, SIZE - 10
    # The cover: two halves that dip towards the spine.
    dip = 6 * (1 - abs(x - cx) / (cx - left)) if left <= x <= right else 0
    if left <= x <= right and top + dip - 2 <= y <= bottom + dip:
        inner = left + 4 <= x <= right - 4 and top + dip + 2 <= y <= bottom + dip - 6
        if abs(x - cx) < 2:
            return NAVY
        if inner:
            rel = (y - top - dip) % 9
            if 5 < rel < 7 and (left + 10 <= x <= cx - 6 or cx + 6 <= x <= right - 10):
                return LINE
            return PAGE
        return NAVY
    return CLEAR


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open(sys.argv[1] if len(sys.argv) > 1 else "assets/images/book12.png", "wb") as out:
    out.write(png)
