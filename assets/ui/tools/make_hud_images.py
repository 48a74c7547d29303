#!/usr/bin/env python3
"""Writes the HUD's heart images (assets/ui/images/heart.png and heart_outline.png).

The heart is the curve (x^2 + y^2 - 1)^3 - x^2 y^3 = 0, drawn white so the image colour tints it;
the outline is the band between the heart and a heart shrunk to 78 %. Edges are antialiased by
4x4 supersampling. Standard library only; run from anywhere:
python3 assets/ui/tools/make_hud_images.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "images")
SIZE = 64
SUB = 4


def inside(x, y, scale=1.0):
    x, y = x / scale, y / scale
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def coverage(px, py, test):
    hits = 0
    for sy in range(SUB):
        for sx in range(SUB):
            # Pixel centre to heart space: x in -1.3..1.3, y in -1.3..1.3 with y up.
            x = ((px + (sx + 0.5) / SUB) / SIZE - 0.5) * 2.6
            y = (0.5 - (py + (sy + 0.5) / SUB) / SIZE) * 2.6 + 0.1
            hits += test(x, y)
    return hits / (SUB * SUB)


def png(path, alpha_of):
    rows = b""
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            a = int(round(255 * alpha_of(px, py)))
            row += bytes([255, 255, 255, a])
        rows += bytes(row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


os.makedirs(OUT, exist_ok=True)
png(os.path.join(OUT, "heart.png"), lambda px, py: coverage(px, py, lambda x, y: inside(x, y)))
png(os.path.join(OUT, "heart_outline.png"),
    lambda px, py: coverage(px, py, lambda x, y: inside(x, y) and not inside(x, y, 0.78)))
