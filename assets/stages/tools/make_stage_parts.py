#!/usr/bin/env python3
"""Writes what the stage templates are dressed with: the bounds of a 32 x 32 stage, each stage's
three object sets, its three sky and three floor materials, and the floor textures.

The stage templates themselves (stages/*.json) are written by hand and place these parts. Run from
anywhere: python3 assets/stages/tools/make_stage_parts.py
"""
import os
import random
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from compact_json import dumps  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)  # assets/stages
HALF = 16.0  # the floor runs from -16 to 16 on x and z
WALL_HEIGHT = 16.0  # the invisible part: a thrown body does not fly over it
TEX = 128


def write(rel, text, binary=False):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb" if binary else "w") as f:
        f.write(text)


# ---------------------------------------------------------------- textures

def png(pixels, w, h):
    raw = b"".join(b"\x00" + bytes(v for px in pixels[y * w:(y + 1) * w] for v in px) for y in range(h))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def clamp(v):
    return max(0, min(255, int(v)))


def texture(rng, base, noise, pattern):
    out = []
    for y in range(TEX):
        for x in range(TEX):
            r, g, b = pattern(x, y, base)
            n = rng.uniform(-noise, noise)
            out.append((clamp(r + n), clamp(g + n), clamp(b + n)))
    return png(out, TEX, TEX)


def plain(x, y, c):
    return c


def dashes(x, y, c):
    # asphalt with a dashed white lane line down the middle
    if 60 <= x < 68 and (y // 16) % 2 == 0:
        return (235, 235, 225)
    return c


def tiles(x, y, c):
    if x % 32 < 2 or y % 32 < 2:
        return (70, 70, 75)
    return c


def bricks(x, y, c):
    row = y // 16
    shift = 16 if row % 2 else 0
    if y % 16 < 2 or (x + shift) % 32 < 2:
        return (120, 105, 95)
    return c


def grass(x, y, c):
    stripe = 12 if (x // 32) % 2 else -12
    return (c[0] + stripe, c[1] + stripe, c[2] + stripe)


def pebbles(x, y, c):
    if ((x * 7 + y * 13) % 97) < 3:
        return (c[0] - 50, c[1] - 50, c[2] - 45)
    return c


def snow(x, y, c):
    if ((x * 5 + y * 11) % 89) < 2:
        return (180, 200, 230)
    return c


FLOORS = {
    "city": [("asphalt", (80, 82, 88), 10, dashes), ("tiles", (190, 190, 196), 8, tiles),
             ("bricks", (170, 80, 60), 12, bricks)],
    "park": [("grass", (70, 150, 60), 14, grass), ("sand", (215, 190, 130), 10, pebbles),
             ("snow", (238, 242, 250), 6, snow)],
}

SKIES = {
    "city": [((0.30, 0.55, 0.90), (0.75, 0.85, 0.95)),   # day
             ((0.35, 0.20, 0.50), (0.98, 0.55, 0.30)),   # sunset
             ((0.03, 0.05, 0.15), (0.20, 0.22, 0.40))],  # night
    "park": [((0.20, 0.70, 0.95), (0.85, 0.95, 1.00)),   # clear morning
             ((0.90, 0.55, 0.65), (1.00, 0.85, 0.70)),   # pink dawn
             ((0.45, 0.48, 0.52), (0.75, 0.76, 0.78))],  # overcast
}


def floor_and_sky(stage):
    rng = random.Random(12 + len(stage))
    for i, (label, base, noise, pattern) in enumerate(FLOORS[stage]):
        write(f"textures/{stage}_floor{i}.png", texture(rng, base, noise, pattern), binary=True)
        write(f"materials/{stage}_floor{i}.json", dumps({
            "name": f"{stage} floor {i}: {label}",
            "color": [1, 1, 1, 1],
            "mainTexture": f"stages/textures/{stage}_floor{i}.png",
            "mainTextureScale": [8, 8]}))
    for i, (top, horizon) in enumerate(SKIES[stage]):
        write(f"materials/{stage}_sky{i}.json", dumps({
            "name": f"{stage} sky {i}",
            "shader": "Skybox",
            "color": list(top) + [1],
            "colors": {"_SkyColor": list(top) + [1], "_HorizonColor": list(horizon) + [1],
                       "_GroundColor": [0.3, 0.3, 0.3, 1]}}))


# ---------------------------------------------------------------- props

COLORS = {
    "wall": (0.55, 0.55, 0.6), "tower_grey": (0.62, 0.64, 0.7), "tower_blue": (0.35, 0.5, 0.75),
    "window": (0.95, 0.9, 0.55), "bus_red": (0.85, 0.15, 0.12), "tyre": (0.1, 0.1, 0.1),
    "lamp": (0.25, 0.25, 0.3), "bulb": (1.0, 0.95, 0.7), "crate": (0.95, 0.75, 0.2),
    "cone": (1.0, 0.45, 0.05), "trunk": (0.45, 0.3, 0.15), "leaves": (0.2, 0.6, 0.2),
    "bench": (0.6, 0.4, 0.2), "flower_pink": (0.95, 0.4, 0.7), "flower_white": (0.97, 0.97, 0.97),
    "rock": (0.5, 0.5, 0.5), "pond": (0.2, 0.45, 0.85), "pine": (0.1, 0.4, 0.25),
}


def prop_materials():
    for name, c in COLORS.items():
        write(f"materials/props/{name}.json", dumps({"color": list(c) + [1]}))


def shape(name, primitive, pos, scale, colour, collider=True, rot=None, tag=None):
    o = {"name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshFilter", "fields": {"primitive": primitive}},
                        {"type": "MeshRenderer", "fields": {"materials": [f"stages/materials/props/{colour}.json"]}}]}
    if rot:
        o["rotation"] = list(rot)
    if collider:
        o["components"].append({"type": "BoxCollider"})
    if tag:
        o["tag"] = tag
    return o


BLOCK = "Block"  # hides an enemy from the player's lock-on


def group(name, pos, children, rot=None):
    o = {"name": name, "position": list(pos), "children": children}
    if rot:
        o["rotation"] = list(rot)
    return o


def tower(name, pos, w, h, colour):
    return group(name, pos, [
        shape("Block", "Cube", (0, h / 2, 0), (w, h, w), colour, tag=BLOCK),
        shape("Windows", "Cube", (0, h * 0.6, -w / 2 - 0.01), (w * 0.7, h * 0.5, 0.02), "window", collider=False)])


def bus(name, pos, rot):
    return group(name, pos, [
        shape("Body", "Cube", (0, 1.3, 0), (2.4, 2.2, 6), "bus_red", tag=BLOCK),
        shape("Windows", "Cube", (0, 1.8, 0), (2.45, 0.6, 5.4), "window", collider=False),
        shape("WheelFL", "Cylinder", (-1.2, 0.4, 2), (0.8, 0.15, 0.8), "tyre", False, (0, 0, 90)),
        shape("WheelFR", "Cylinder", (1.2, 0.4, 2), (0.8, 0.15, 0.8), "tyre", False, (0, 0, 90)),
        shape("WheelBL", "Cylinder", (-1.2, 0.4, -2), (0.8, 0.15, 0.8), "tyre", False, (0, 0, 90)),
        shape("WheelBR", "Cylinder", (1.2, 0.4, -2), (0.8, 0.15, 0.8), "tyre", False, (0, 0, 90))], rot)


def lamp(name, pos):
    return group(name, pos, [
        shape("Post", "Cylinder", (0, 2, 0), (0.2, 2, 0.2), "lamp"),
        shape("Bulb", "Sphere", (0, 4.1, 0), (0.6, 0.6, 0.6), "bulb", collider=False)])


def crates(name, pos):
    return group(name, pos, [
        shape("Crate1", "Cube", (0, 0.6, 0), (1.2, 1.2, 1.2), "crate", tag=BLOCK),
        shape("Crate2", "Cube", (1.3, 0.6, 0.2), (1.2, 1.2, 1.2), "crate", rot=(0, 20, 0), tag=BLOCK),
        shape("Crate3", "Cube", (0.6, 1.8, 0.1), (1.2, 1.2, 1.2), "crate", rot=(0, -10, 0), tag=BLOCK)])


def cone(name, pos):
    return shape(name, "Capsule", (pos[0], 0.45, pos[2]), (0.5, 0.45, 0.5), "cone")


def tree(name, pos, h):
    return group(name, pos, [
        shape("Trunk", "Cylinder", (0, h / 2, 0), (0.5, h / 2, 0.5), "trunk"),
        shape("Crown", "Sphere", (0, h + 0.9, 0), (2.6, 2.6, 2.6), "leaves", collider=False)])


def pine(name, pos, h):
    return group(name, pos, [
        shape("Trunk", "Cylinder", (0, 0.6, 0), (0.4, 0.6, 0.4), "trunk"),
        shape("Lower", "Capsule", (0, 1.2 + h * 0.3, 0), (2.2, h * 0.35, 2.2), "pine", tag=BLOCK),
        shape("Upper", "Capsule", (0, 1.2 + h * 0.75, 0), (1.3, h * 0.3, 1.3), "pine", collider=False)])


def bench(name, pos, rot):
    return group(name, pos, [
        shape("Seat", "Cube", (0, 0.5, 0), (2.2, 0.12, 0.6), "bench"),
        shape("Back", "Cube", (0, 0.9, 0.28), (2.2, 0.6, 0.08), "bench"),
        shape("LegL", "Cube", (-0.95, 0.25, 0), (0.1, 0.5, 0.5), "lamp"),
        shape("LegR", "Cube", (0.95, 0.25, 0), (0.1, 0.5, 0.5), "lamp")], rot)


def flowerbed(name, pos, colour):
    return group(name, pos, [
        shape("Bed", "Cube", (0, 0.15, 0), (3, 0.3, 1.2), "trunk"),
        shape("Flowers", "Cube", (0, 0.4, 0), (2.8, 0.25, 1.0), colour, collider=False)])


def rock(name, pos, s):
    return shape(name, "Sphere", (pos[0], s * 0.35, pos[2]), (s * 1.3, s, s * 1.1), "rock", tag=BLOCK)


def pond(name, pos):
    return shape(name, "Cylinder", (pos[0], 0.02, pos[2]), (7, 0.02, 4), "pond", collider=False)


# Props keep to the outer ring (|x| >= 8 or z >= 9 or z <= -9): the middle is where the player
# and the enemies meet.
def city_sets():
    back = [tower(f"Tower{i}", (x, 0, 13.5), w, h, c) for i, (x, w, h, c) in enumerate(
        [(-11, 4, 10, "tower_grey"), (-5.5, 3.5, 14, "tower_blue"), (0, 4, 8, "tower_grey"),
         (5.5, 3.5, 12, "tower_blue"), (11, 4, 9, "tower_grey")])]
    sides = [tower("TowerL", (-13.5, 0, 3), 3, 7, "tower_blue"), tower("TowerR", (13.5, 0, 5), 3, 11, "tower_grey")]
    yield "Towers", back + sides
    yield "Buses", [bus("Bus1", (-11, 0, 6), (0, 10, 0)), bus("Bus2", (11.5, 0, 2), (0, -5, 0)),
                    bus("Bus3", (3, 0, 12.5), (0, 90, 0))] + [lamp(f"Lamp{i}", p) for i, p in enumerate(
                        [(-8.5, 0, -4), (-8.5, 0, 10), (8.5, 0, -4), (8.5, 0, 10)])]
    yield "Crates", [crates(f"Crates{i}", p) for i, p in enumerate(
        [(-12, 0, 11), (10, 0, 12), (-13, 0, -6), (12, 0, -8)])] + [cone(f"Cone{i}", (x, 0, z)) for i, (x, z) in enumerate(
            [(-9, 9), (-7, 11), (7, 10), (9, 9.5), (-9, -10), (9, -11), (0, 11)])]


def park_sets():
    yield "Trees", [tree(f"Tree{i}", p, h) for i, (p, h) in enumerate(
        [((-12, 0, 12), 3), ((-6, 0, 13), 3.5), ((1, 0, 12.5), 2.8), ((7, 0, 13), 3.2), ((12.5, 0, 11), 3),
         ((-13, 0, 2), 3), ((13, 0, -2), 3.4), ((-12, 0, -9), 2.6), ((12, 0, -10), 3)])]
    yield "Benches", [bench("Bench1", (-10, 0, 9), (0, 180, 0)), bench("Bench2", (10, 0, 9), (0, 180, 0)),
                      bench("Bench3", (-12, 0, -3), (0, 90, 0)), bench("Bench4", (12, 0, 4), (0, -90, 0))] + [
        flowerbed("BedPink", (-4, 0, 12), "flower_pink"), flowerbed("BedWhite", (4, 0, 12), "flower_white"),
        flowerbed("BedPink2", (0, 0, -12), "flower_pink")]
    yield "Rocks", [pond("Pond", (0, 0, 12.5))] + [rock(f"Rock{i}", (x, 0, z), s) for i, (x, z, s) in enumerate(
        [(-11, 11, 2.2), (-13, 4, 1.6), (11, 12, 2.6), (13, -4, 1.8), (-12, -11, 2.0), (9, -12, 1.4)])] + [
        pine(f"Pine{i}", p, 4) for i, p in enumerate([(-8.5, 0, 14), (8.5, 0, 14.5)])]


def object_sets(stage, sets):
    for i, (label, children) in enumerate(sets):
        write(f"parts/{stage}_set{i}.json", dumps({
            "comment": f"{stage} object set {i}: {label.lower()}. Generated by stages/tools/make_stage_parts.py.",
            "objects": [{"name": f"Set{i}", "children": children}]}))


# ---------------------------------------------------------------- grab pair

def grab_pair():
    """Two variants of one prop (the flag "GrabObject" keeps one) inside the prop sensor's volume."""
    def ball(name, variant, x, colour):
        return {
            "name": name, "tag": "Props", "position": [x, 0.45, 0], "scale": [0.9, 0.9, 0.9],
            "components": [
                {"type": "MeshFilter", "fields": {"primitive": "Sphere"}},
                {"type": "MeshRenderer", "fields": {"materials": [f"stages/materials/props/{colour}.json"]}},
                {"type": "SphereCollider"},
                {"type": "Rigidbody", "fields": {"mass": 2}},
                {"type": "Outline", "fields": {"width": 1, "color": [0.1, 0.1, 0.1, 1]}},
                {"type": "OutlineController", "fields": {"outline": "."}},
                {"type": "GrabObjectController", "fields": {"gType": variant}}]}

    write("parts/grab_pair.json", dumps({
        "comment": "A grab object in its two variants and the prop sensor round them. Generated by "
                   "stages/tools/make_stage_parts.py.",
        "objects": [{"name": "GrabProps", "children": [
            ball("BallVariant0", 0, -0.8, "crate"),
            ball("BallVariant1", 1, 0.8, "bus_red"),
            {"name": "PropSensor", "position": [0, 1, 0],
             "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [4, 2, 3]}},
                            {"type": "DetectionObject"}]}]}]}))


# ---------------------------------------------------------------- bounds

WALL_DEPTH = 4  # the collider goes this far outwards from the kerb's inner face, so nothing fast passes it


def bounds():
    walls = []
    out = (WALL_DEPTH - 1) / 2  # the collider's middle, outwards from the kerb's
    span = 2 * HALF + 2 * WALL_DEPTH
    for name, pos, size, middle in [
            ("North", (0, 0, HALF), (2 * HALF + 1, 0, 1), (0, 0, out)),
            ("South", (0, 0, -HALF), (2 * HALF + 1, 0, 1), (0, 0, -out)),
            ("East", (HALF, 0, 0), (1, 0, 2 * HALF + 1), (out, 0, 0)),
            ("West", (-HALF, 0, 0), (1, 0, 2 * HALF + 1), (-out, 0, 0))]:
        depth = (span if size[0] > 1 else WALL_DEPTH, WALL_DEPTH if size[0] > 1 else span)
        walls.append({
            "name": name, "tag": BLOCK, "position": [pos[0], 0, pos[2]],
            "components": [{"type": "BoxCollider", "fields": {
                "center": [middle[0], WALL_HEIGHT / 2, middle[2]], "size": [depth[0], WALL_HEIGHT, depth[1]]}}],
            "children": [shape("Kerb", "Cube", (0, 0.3, 0), (size[0], 0.6, size[2]), "wall", collider=False)]})
    write("parts/bounds.json", dumps({
        "comment": "Walls round a 32 x 32 stage centred on its root: a low kerb to see, a collider 16 high and 4 "
                   "deep that neither the player nor a thrown body passes. Generated by stages/tools/make_stage_parts.py.",
        "objects": [{"name": "Bounds", "children": walls}]}))


# ---------------------------------------------------------------- the living stages' looks
# The living room, the station, the field under the craft and the farm: three floors, three skies
# and three object sets each, in the same outer ring; their props live in the templates.

def planks(x, y, c):
    if y % 16 < 1 or (x + (y // 16) * 40) % 64 < 1:
        return (c[0] - 45, c[1] - 35, c[2] - 25)
    return (c[0] + (x % 7) - 3, c[1] + (x % 7) - 3, c[2])


FLOORS.update({
    "furniture": [("parquet", (190, 140, 90), 8, planks), ("tiles", (220, 214, 200), 6, tiles),
                  ("carpet", (150, 60, 60), 10, plain)],
    "devices": [("concrete", (150, 150, 155), 12, tiles), ("asphalt", (80, 82, 88), 10, plain),
                ("bricks", (150, 90, 70), 12, bricks)],
    "beam": [("field", (110, 160, 70), 16, grass), ("sand", (215, 190, 130), 10, pebbles),
             ("snow", (238, 242, 250), 6, snow)],
    "water": [("meadow", (100, 170, 80), 14, grass), ("clover", (80, 150, 70), 12, pebbles),
              ("autumn", (170, 140, 70), 12, grass)],
})
SKIES.update({
    "furniture": SKIES["city"],
    "devices": [((0.45, 0.5, 0.6), (0.8, 0.82, 0.85)), ((0.35, 0.2, 0.45), (0.95, 0.6, 0.4)),
                ((0.04, 0.05, 0.12), (0.25, 0.25, 0.35))],
    "beam": [((0.02, 0.03, 0.12), (0.15, 0.2, 0.35)), ((0.25, 0.1, 0.4), (0.6, 0.4, 0.7)),
             ((0.2, 0.6, 0.9), (0.8, 0.9, 1.0))],
    "water": SKIES["park"],
})


def furniture_sets():
    yield "Lamps", [lamp(f"Lamp{i}", p) for i, p in enumerate([(-9, 0, 10), (9, 0, 10), (-12, 0, -6), (12, 0, -6)])]
    yield "Crates", [crates(f"Crates{i}", p) for i, p in enumerate([(-12, 0, 11), (10, 0, 12), (-13, 0, -8)])]
    yield "Plants", [tree(f"Plant{i}", p, 1.6) for i, p in enumerate([(-12, 0, 12), (12, 0, 12), (-13, 0, 0), (13, 0, 0)])]


def device_sets():
    yield "Lamps", [lamp(f"Lamp{i}", p) for i, p in enumerate([(-9, 0, 9), (-9, 0, -6), (9, 0, -6), (-12, 0, 13)])]
    yield "Cones", [cone(f"Cone{i}", (x, 0, z)) for i, (x, z) in enumerate(
        [(-9, 9.5), (-8.5, 11), (-10, -9), (8.5, -10), (0, -11), (-12, 3)])]
    yield "Crates", [crates(f"Crates{i}", p) for i, p in enumerate([(-12, 0, 11), (-13, 0, -6), (9, 0, -12)])]


def beam_sets():
    yield "Rocks", [rock(f"Rock{i}", (x, 0, z), sz) for i, (x, z, sz) in enumerate(
        [(-11, 11, 2.2), (-13, 4, 1.6), (11, 12, 2.6), (13, -4, 1.8), (-12, -11, 2.0)])]
    yield "Trees", [tree(f"Tree{i}", p, h) for i, (p, h) in enumerate(
        [((-12, 0, 12), 3), ((12, 0, 12), 3.2), ((-13, 0, -3), 3), ((13, 0, 3), 2.8)])]
    yield "Pines", [pine(f"Pine{i}", p, 4) for i, p in enumerate([(-10, 0, 13), (10, 0, 13), (-13, 0, 5), (13, 0, -6)])]


def water_sets():
    yield "Trees", [tree(f"Tree{i}", p, h) for i, (p, h) in enumerate(
        [((-12, 0, 12), 3), ((12.5, 0, 11), 3), ((-13, 0, 2), 3), ((13, 0, -2), 3.4)])]
    yield "Flowers", [flowerbed("BedPink", (-11, 0, -10), "flower_pink"), flowerbed("BedWhite", (11, 0, -10), "flower_white"),
                      flowerbed("BedPink2", (-12, 0, 6), "flower_pink")]
    yield "Benches", [bench("Bench1", (-11, 0, 9), (0, 180, 0)), bench("Bench2", (11, 0, 9), (0, 180, 0)),
                      bench("Bench3", (-12, 0, -3), (0, 90, 0))]


LIVING_STAGES = (("furniture", furniture_sets), ("devices", device_sets), ("beam", beam_sets), ("water", water_sets))


def main():
    prop_materials()
    bounds()
    grab_pair()
    for stage, sets in (("city", city_sets()), ("park", park_sets())):
        floor_and_sky(stage)
        object_sets(stage, list(sets))
    for stage, sets in LIVING_STAGES:
        floor_and_sky(stage)
        object_sets(stage, list(sets()))


if __name__ == "__main__":
    main()
