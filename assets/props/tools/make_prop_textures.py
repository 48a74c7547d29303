#!/usr/bin/env python3
"""Writes the props' textures: the road's asphalt with a dashed centre line (it tiles in both
directions, so a scrolling offset never shows a seam) and a 512 x 512 picture for the down-sampler.

Run from anywhere: python3 assets/props/tools/make_prop_textures.py
"""
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "textures")


def png(path, w, h, pixel):
    rows = []
    for y in range(h):
        row = bytearray(b"\x00")
        for x in range(w):
            row.extend(pixel(x, y))
        rows.append(bytes(row))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, path), "wb") as f:
        f.write(data)


def clamp(v):
    return max(0, min(255, int(v)))


def asphalt():
    # u runs along the road: the dashes repeat along x, and the grain is periodic in both directions.
    size = 128
    rng = random.Random(16)
    grain = [[rng.uniform(-14, 14) for _ in range(size)] for _ in range(size)]

    def pixel(x, y):
        if 58 <= y < 70 and (x // 32) % 2 == 0:
            return (236, 232, 210)
        if y < 6 or y >= size - 6:
            return (225, 225, 225)  # the kerb lines at both edges
        g = grain[y][x]
        return (clamp(70 + g), clamp(72 + g), clamp(78 + g))

    png("asphalt.png", size, size, pixel)


def painting():
    # A sunset over hills with a sun: big shapes that stay readable once down-sampled to 128.
    size = 512

    def pixel(x, y):
        v = y / size  # row 0 is the top of the picture
        hill = 330 + 40 * math.sin(x / 60.0) + 20 * math.sin(x / 23.0)
        if y > hill:
            shade = 1 - (y - hill) / 400.0
            return (clamp(40 * shade), clamp(130 * shade), clamp(60 * shade))
        if (x - 360) ** 2 + (y - 200) ** 2 < 55 ** 2:
            return (255, 225, 90)
        return (clamp(255 - 120 * v), clamp(120 + 60 * v), clamp(90 + 140 * (1 - v)))

    png("painting512.png", size, size, pixel)


asphalt()
painting()
