#!/usr/bin/env python3
"""Writes the guidance images: a pointing hand and a soft ring (RGBA PNGs, white on clear).

Run from anywhere: python3 assets/ui/tools/make_guidance_images.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "textures")
SIZE = 128


def png(rows, w, h):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def capsule_distance(px, py, ax, ay, bx, by, r):
    """Signed distance from a point to a capsule from a to b of radius r."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def hand_distance(x, y):
    # A fist pointing up: the index finger, three folded fingers, the palm and the thumb.
    shapes = [
        capsule_distance(x, y, 58, 18, 58, 62, 9),    # index finger
        capsule_distance(x, y, 72, 58, 72, 70, 9),    # folded fingers
        capsule_distance(x, y, 86, 62, 86, 74, 8.5),
        capsule_distance(x, y, 99, 66, 99, 78, 8),
        capsule_distance(x, y, 62, 86, 92, 86, 24),   # palm
        capsule_distance(x, y, 40, 84, 50, 70, 9),    # thumb
    ]
    return min(shapes)


def hand():
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = hand_distance(x + 0.5, y + 0.5)
            if d < -3:
                px = (255, 255, 255, 255)
            elif d < 0.5:
                px = (40, 40, 60, 255)  # outline
            elif d < 1.5:
                px = (40, 40, 60, int(255 * (1.5 - d)))
            else:
                px = (0, 0, 0, 0)
            row.append(px)
        rows.append(row)
    return png(rows, SIZE, SIZE)


def ring():
    rows = []
    c = SIZE / 2
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = abs(math.hypot(x + 0.5 - c, y + 0.5 - c) - 50)
            a = max(0.0, 1.0 - d / 8.0)
            row.append((255, 255, 255, int(255 * a * a)))
        rows.append(row)
    return png(rows, SIZE, SIZE)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in (("guide_hand.png", hand()), ("guide_ring.png", ring())):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
