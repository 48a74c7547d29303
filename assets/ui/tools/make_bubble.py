#!/usr/bin/env python3
"""Writes the comic word's speech bubble: assets/ui/bubble.png.

A white ellipse with a black outline and a tail at the lower left (the word mirrors it towards
the screen's centre). Drawn with four samples a pixel for smooth edges; no randomness. Run from
anywhere: python3 assets/ui/tools/make_bubble.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "bubble.png")
W, H = 256, 176
OUTLINE = 6.0
CX, CY, RX, RY = W / 2, 100, 118, 70  # the ellipse; y grows downwards
TAIL = [(54, 140), (94, 150), (22, 172)]  # a triangle leaving the ellipse at the lower left


def in_ellipse(x, y, grow):
    return ((x - CX) / (RX + grow)) ** 2 + ((y - CY) / (RY + grow)) ** 2 <= 1


def in_triangle(x, y, pts, grow):
    """Inside, or within `grow` of, the triangle."""
    (ax, ay), (bx, by), (cx, cy) = pts
    turn = 1 if (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0 else -1
    for (px, py), (qx, qy) in (((ax, ay), (bx, by)), ((bx, by), (cx, cy)), ((cx, cy), (ax, ay))):
        length = ((qx - px) ** 2 + (qy - py) ** 2) ** 0.5
        if turn * ((qx - px) * (y - py) - (qy - py) * (x - px)) / length < -grow:
            return False
    return True


def shade(x, y):
    """0 outside, 1 outline, 2 inside."""
    if in_ellipse(x, y, 0) or in_triangle(x, y, TAIL, 0):
        return 2
    if in_ellipse(x, y, OUTLINE) or in_triangle(x, y, TAIL, OUTLINE):
        return 1
    return 0


def pixel(px, py):
    r = g = b = a = 0.0
    for sx in (0.25, 0.75):
        for sy in (0.25, 0.75):
            k = shade(px + sx, py + sy)
            if k == 2:
                r += 1; g += 1; b += 1; a += 1
            elif k == 1:
                a += 1
    return bytes(int(round(255 * v / 4)) for v in (r, g, b, a))


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    rows = [b"".join(pixel(x, y) for x in range(W)) for y in range(H)]
    with open(OUT, "wb") as f:
        f.write(png(W, H, rows))


if __name__ == "__main__":
    main()
