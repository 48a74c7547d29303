#!/usr/bin/env python3
"""Writes the enemy templates: ragdoll and dummy for the normal, fat and banana enemies.

Both halves share one skeleton of fifteen parts named after the ragdoll's fields; each part's
pivot is its joint with its parent, and its shape hangs below it on a child object. Run from
anywhere: python3 assets/enemies/tools/make_enemies.py
"""
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from compact_json import dumps  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

PART_LAYER = 8
DUMMY_LAYER = 13  # must not collide with the parts (layers 8 and 12)

# name, parent, local pivot, primitive, shape offset, shape scale, mass. The blows are sized for
# parts of 20 and a head of 10 (a punch then changes a part's speed by about 10 units/s); like
# masses side by side also let the joint solver hold the chain.
def skeleton(fat):
    w = 1.35 if fat else 1.0  # the fat body is wider through the trunk
    sx = 0.24 * (1.15 if fat else 1.0)
    return [
        ("body", None, (0, 1.0, 0), "Cube", (0, 0, 0), (0.32 * w, 0.2, 0.2 * w), 20),
        ("body2", "body", (0, 0.1, 0), "Cube", (0, 0.17, 0), (0.36 * w, 0.34, 0.22 * w), 20),
        ("head", "body2", (0, 0.36, 0), "Sphere", (0, 0.13, 0), (0.26, 0.26, 0.26), 10),
        ("leftArm", "body2", (-sx, 0.32, 0), "Capsule", (0, -0.14, 0), (0.1, 0.14, 0.1), 20),
        ("leftForeArm", "leftArm", (0, -0.28, 0), "Capsule", (0, -0.13, 0), (0.09, 0.13, 0.09), 20),
        ("leftHand", "leftForeArm", (0, -0.26, 0), "Sphere", (0, -0.05, 0), (0.1, 0.1, 0.1), 20),
        ("rightArm", "body2", (sx, 0.32, 0), "Capsule", (0, -0.14, 0), (0.1, 0.14, 0.1), 20),
        ("rightForeArm", "rightArm", (0, -0.28, 0), "Capsule", (0, -0.13, 0), (0.09, 0.13, 0.09), 20),
        ("rightHand", "rightForeArm", (0, -0.26, 0), "Sphere", (0, -0.05, 0), (0.1, 0.1, 0.1), 20),
        ("leftThigh", "body", (-0.1, -0.05, 0), "Capsule", (0, -0.225, 0), (0.14, 0.225, 0.14), 20),
        ("leftLeg", "leftThigh", (0, -0.45, 0), "Capsule", (0, -0.2, 0), (0.12, 0.2, 0.12), 20),
        ("leftFoot", "leftLeg", (0, -0.43, 0), "Cube", (0, -0.03, 0.05), (0.1, 0.08, 0.24), 20),
        ("rightThigh", "body", (0.1, -0.05, 0), "Capsule", (0, -0.225, 0), (0.14, 0.225, 0.14), 20),
        ("rightLeg", "rightThigh", (0, -0.45, 0), "Capsule", (0, -0.2, 0), (0.12, 0.2, 0.12), 20),
        ("rightFoot", "rightLeg", (0, -0.43, 0), "Cube", (0, -0.03, 0.05), (0.1, 0.08, 0.24), 20),
    ]

FIELDS = ["head", "body", "body2", "leftLeg", "rightLeg", "leftThigh", "rightThigh", "leftFoot", "rightFoot",
          "leftArm", "rightArm", "leftForeArm", "rightForeArm", "leftHand", "rightHand"]

# Joint limits in degrees: twist low/high, swing 1, swing 2. Tight enough to stay upright.
LIMITS = {
    "body2": (-10, 10, 15, 15), "head": (-20, 20, 25, 25),
    "leftArm": (-30, 30, 60, 40), "rightArm": (-30, 30, 60, 40),
    "leftForeArm": (-5, 90, 10, 10), "rightForeArm": (-5, 90, 10, 10),
    "leftHand": (-20, 20, 20, 20), "rightHand": (-20, 20, 20, 20),
    "leftThigh": (-30, 60, 20, 15), "rightThigh": (-30, 60, 20, 15),
    "leftLeg": (-90, 0, 5, 5), "rightLeg": (-90, 0, 5, 5),
    "leftFoot": (-20, 20, 10, 10), "rightFoot": (-20, 20, 10, 10),
}


# How far a part may drift from its joint before the physics puts it back: the solver alone lets
# a struck limb fly off. Looser lets feet sink into the floor; tighter fights the death's fall.
JOINT_PROJECTION = 0.1


def path_of(parts, name):
    by = {p[0]: p for p in parts}
    chain = []
    while name:
        chain.append(name)
        name = by[name][1]
    return "/".join(reversed(chain))


def limit(v):
    return {"limit": v}


def part_object(row, parts, root, ragdoll, material):
    name, parent, pivot, prim, off, scale, mass = row
    comps = [{"type": "Rigidbody", "fields": {"mass": mass, "isKinematic": not ragdoll,
                                              "angularDrag": 0.05, "maxAngularVelocity": 50}}]
    if ragdoll and parent:
        lo, hi, s1, s2 = LIMITS[name]
        comps.append({"type": "CharacterJoint", "fields": {
            "connectedBody": "/" + root + "/" + path_of(parts, parent),
            "axis": [1, 0, 0], "swingAxis": [0, 0, 1],
            "lowTwistLimit": limit(lo), "highTwistLimit": limit(hi),
            "swing1Limit": limit(s1), "swing2Limit": limit(s2),
            "projectionDistance": JOINT_PROJECTION}})
    obj = {"name": name, "layer": PART_LAYER if ragdoll else DUMMY_LAYER, "position": list(pivot), "components": comps}
    children = []
    if ragdoll:
        children.append({
            "name": name + "Shape", "layer": PART_LAYER, "position": list(off), "scale": list(scale),
            "components": [
                {"type": "MeshFilter", "fields": {"primitive": prim}},
                {"type": "MeshRenderer", "fields": {"materials": [material]}},
                {"type": "MeshCollider", "fields": {"convex": True}},
            ]})
    kids = [p for p in parts if p[1] == name]
    for k in kids:
        children.append(part_object(k, parts, root, ragdoll, material))
    if children:
        obj["children"] = children
    return obj


# ---- fighting: distance states, movement and the root's link to its dummy. The kind (melee or
# rifle), the pattern and the links across the stage come from each stage's overrides.
def dummy_fight_components():
    return [{"type": "EnemyStateController", "fields": {"isNear": False, "isFar": False}},
            {"type": "MoveEnemy", "fields": {"moveType": -1, "speed": 1}}]


def root_fight_components():
    return [{"type": "EnemyLinkController"}]


# ---- presentation: the health bar above the head and the enemy's voices.
VOICE_COUNT = 16  # "ManyLaughter" maps positions 3-5 to the sources at 13-15


def health_bar(root, fat):
    """A small world-space canvas above the name label: background, a horizontal fill, a canvas group.

    The bar turns its front away from the player (it looks at the player), so the fill grows from
    its right edge to read left to right. Its frame keeps the bar from swelling up close to the
    camera; the bar's own scale is left to its shrink at death."""
    return {"name": "HPBar", "position": [0, 2.6 if fat else 2.45, 0], "scale": [0.01, 0.01, 0.01],
            "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [110, 16]}},
                {"type": "Canvas", "fields": {"renderMode": 2}},
                {"type": "CanvasGroup"},
                {"type": "HPBarController", "fields": {"rc": "/" + root, "hpBar": "Frame/Fill", "canvasGroup": "."}}],
            "children": [{"name": "Frame", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                {"type": "ScreenSizeController", "fields": {"nearDistance": 6}}],
             "children": [
                {"name": "Background", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                    {"type": "Image", "fields": {"color": [0.1, 0.1, 0.1, 0.85], "raycastTarget": False}}]},
                {"name": "Fill", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-4, -4]}},
                    {"type": "Image", "fields": {"color": [0.9, 0.2, 0.2, 1], "type": 3, "fillMethod": 0,
                                                 "fillOrigin": 1, "raycastTarget": False}}]}]}]}


def voice_components():
    """The voice sources (sounds/tools/make_sounds.py), made 3-D by their controller."""
    sources = [{"type": "AudioSource", "fields": {"clip": "sounds/voices/voice_%02d.wav" % i, "playOnAwake": False}}
               for i in range(VOICE_COUNT)]
    return sources + [{"type": "EnemyVoiceController"}]


def ragdoll(root, fat, banana, material, hp):
    parts = skeleton(fat)
    links = {f: "/" + root + "/" + path_of(parts, f) for f in FIELDS}
    rag_fields = dict(links)
    rag_fields.update({"isRagdoll": True, "isActiveRagdoll": True, "isEnemy": 1, "isFat": 1 if fat else 0,
                       "upperBodyForceStrength": 0.1, "enemyPamas": "/" + root})
    return {"comment": "Enemy ragdoll: the stage links its dummy (RagController.dc, EnemyPositionController.dummy).",
            "objects": [{
                "name": root, "tag": "Enemy",
                "components": [
                    {"type": "RagController", "fields": rag_fields},
                    {"type": "EnemyController", "fields": {"core": links["body2"], "isFat": 1 if fat else 0,
                                                           "isBanana": 1 if banana else 0, "diff": 0}},
                    {"type": "EnemyPositionController", "fields": {"positions": [], "rotations": [], "index": 0}},
                    {"type": "EnemyPamas", "fields": {"HP": hp}},
                ] + root_fight_components() + voice_components(),
                "children": [part_object(parts[0], parts, root, True, material), health_bar(root, fat)],
            }]}


def dummy(root, fat):
    parts = skeleton(fat)
    links = {f: "/" + root + "/" + path_of(parts, f) for f in FIELDS}
    fields = dict(links)
    fields.update({"isnotMain": 0, "isEnemy": 1, "firePos": "/" + root + "/" + path_of(parts, "rightHand") + "/FirePos",
                   "muzzle": "/" + root + "/" + path_of(parts, "rightHand") + "/FirePos",
                   "angry": "anim/enemy_angry.json"})
    body = part_object(parts[0], parts, root, False, None)
    # The muzzle sits in the right hand.
    def add_fire_pos(node):
        if node["name"] == "rightHand":
            node.setdefault("children", []).append({
                "name": "FirePos", "position": [0, -0.12, 0.05],
                "components": [{"type": "ParticleSystem", "fields": {
                    "playOnAwake": False, "loop": False, "duration": 0.1, "burstCount": 12, "rateOverTime": 0,
                    "startLifetime": 0.15, "startSpeed": 3, "startSize": 0.08,
                    "startColor": [1, 0.85, 0.3, 1], "endColor": [1, 0.4, 0.1, 0]}}]})
        for c in node.get("children", []):
            add_fire_pos(c)
    add_fire_pos(body)
    return {"comment": "Enemy dummy: the animated, all-kinematic twin the ragdoll follows.",
            "objects": [{
                "name": root, "layer": DUMMY_LAYER,
                "components": [
                    {"type": "Animator", "fields": {"runtimeAnimatorController": "anim/enemy_initial.json",
                                                    "applyRootMotion": True, "headBone": "body/body2/head"}},
                    # Small and behind the heels: a body-sized capsule would shove its own ragdoll
                    # about unless the dummy's layer is kept from colliding with the parts.
                    {"type": "CharacterController", "fields": {"center": [0, 0.2, -0.32], "radius": 0.1,
                                                               "height": 0.4, "stepOffset": 0.1}},
                    {"type": "DummyController", "fields": fields},
                ] + dummy_fight_components(),
                "children": [body],
            }]}


def write(name, doc):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(dumps(doc))


def material(name, color):
    with open(os.path.join(OUT, "materials", name + ".json"), "w") as f:
        f.write(dumps({"color": color}))
    return "enemies/materials/" + name + ".json"


# ---------------------------------------------------------------- presentation
# Who each enemy is: a face (eyes that blink, hidden emotion marks, dead eyes, a talking mouth), a
# trunk mesh that can turn fat or thin, head accessories, an outline and the burst of its death.
# Added to the ragdoll templates above, and grouped with a dummy (and costume variants) for stages.

MESHES = os.path.join(OUT, "meshes")


def write_mesh(name, vertices, triangles, shapes, normals=None):
    os.makedirs(MESHES, exist_ok=True)
    doc = {"name": name, "vertices": vertices, "triangles": triangles,
           "blendShapes": [{"name": n, "deltaVertices": d} for n, d in shapes]}
    if normals:
        doc["normals"] = normals
    with open(os.path.join(MESHES, name + ".json"), "w") as f:
        f.write(dumps(doc))
    return "enemies/meshes/" + name + ".json"


def r4(v):
    return [round(c, 4) for c in v]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def outward(vs, tri, centre):
    """The triangle wound so that its normal (the engine's cross(b - a, c - a)) points away from centre."""
    a, b, c = (vs[i] for i in tri)
    n = cross(sub(b, a), sub(c, a))
    mid = [(a[k] + b[k] + c[k]) / 3 - centre[k] for k in range(3)]
    return list(tri) if sum(n[k] * mid[k] for k in range(3)) >= 0 else [tri[0], tri[2], tri[1]]


def trunk_mesh():
    """A rounded unit barrel (fits the unit cube the trunk's shape scales); shape 0 fat, 1 thin."""
    seg, rings = 16, 7
    vs, fat, thin = [], [], []
    for j in range(rings):
        y = -0.5 + j / (rings - 1)
        round_off = 1 - 0.35 * (2 * y) ** 4  # narrower at the shoulders and hips
        for i in range(seg):
            a = 2 * math.pi * i / seg
            x, z = 0.5 * math.cos(a) * round_off, 0.5 * math.sin(a) * round_off
            vs.append((x, y, z))
            belly = 0.55 * (1 - (2 * y) ** 2) + 0.12  # the fat body bulges most at the middle
            fat.append((x * belly * 2, 0, z * belly * 2 + (0.25 * (1 - (2 * y) ** 2) if z > 0 else 0)))
            thin.append((-x * 0.3, 0, -z * 0.3))
    top, bottom = len(vs), len(vs) + 1
    vs += [(0, 0.5, 0), (0, -0.5, 0)]
    fat += [(0, 0, 0), (0, 0, 0)]
    thin += [(0, 0, 0), (0, 0, 0)]
    tris = []
    for j in range(rings - 1):
        for i in range(seg):
            a, b = j * seg + i, j * seg + (i + 1) % seg
            c, d = a + seg, b + seg
            tris += outward(vs, (a, b, c), (0, vs[a][1], 0)) + outward(vs, (b, d, c), (0, vs[a][1], 0))
    for i in range(seg):
        tris += outward(vs, (top, (rings - 1) * seg + i, (rings - 1) * seg + (i + 1) % seg), (0, 0, 0))
        tris += outward(vs, (bottom, i, (i + 1) % seg), (0, 0, 0))
    return write_mesh("trunk", [r4(v) for v in vs], tris, [("fat", [r4(v) for v in fat]), ("thin", [r4(v) for v in thin])])


def mouth_mesh():
    """A flat oval facing forward; shape 0 changes nothing, then the vowels a, i and o."""
    seg = 14
    rx, ry = 0.5, 0.5
    vs = [(0, 0, 0)] + [(rx * math.cos(2 * math.pi * i / seg), ry * math.sin(2 * math.pi * i / seg), 0) for i in range(seg)]
    def shape(sx, sy):
        return [r4((v[0] * (sx - 1), v[1] * (sy - 1), 0)) for v in vs]
    tris = []
    for i in range(seg):
        # Both sides, so it shows whichever way the renderer culls; the normals face forward.
        tri = [0, 1 + i, 1 + (i + 1) % seg]
        tris += tri + [tri[0], tri[2], tri[1]]
    normals = [[0, 0, 1]] * len(vs)
    return write_mesh("mouth", [r4(v) for v in vs], tris,
                      [("base", shape(1, 1)), ("a", shape(1.15, 3.2)), ("i", shape(1.5, 0.7)), ("o", shape(0.75, 2.6))],
                      normals)


def shape_obj(name, prim, material, position, scale, rotation=None, children=None, active=True, tag=None):
    obj = {"name": name, "position": list(position), "scale": list(scale),
           "components": [{"type": "MeshFilter", "fields": {"primitive": prim}},
                          {"type": "MeshRenderer", "fields": {"materials": [material]}}]}
    if rotation:
        obj["rotation"] = list(rotation)
    if children:
        obj["children"] = children
    if not active:
        obj["active"] = False
    if tag:
        obj["tag"] = tag
    return obj


def face_objects(fat, mats, head):
    """Children of the head's shape (a unit sphere): eyes with their dead eyes, marks, mouth."""
    dead_scale = (0.08, 0.08, 0.1) if fat else (0.45, 0.45, 1)

    def undo(size, pos=(0, 0, 0), axes=(0, 1, 2)):
        """Eye-space size and place of a dead-eye part under the scale the death gives its holder
        (`axes`: the holder's axis along each of the part's own)."""
        return [size[k] / dead_scale[axes[k]] for k in range(3)], [pos[k] / dead_scale[k] for k in range(3)]
    # A dead eye: a white disc just in front of the living eye, a little wider, hiding its pupil,
    # and a black X lying on it; the same in eye space whatever scale the costume's death gives.
    lid, lid_at = undo((1.08, 0.02, 1.08), (0, 0, 0.58), axes=(0, 2, 1))  # a cylinder turned to face forward
    bar, bar_at = undo((0.85, 0.22, 0.03), (0, 0, 0.605))
    eyes = []
    for side, x in (("L", -0.17), ("R", 0.17)):
        dead = {"name": "DeadEye" + side, "scale": [0, 0, 0], "children": [
            shape_obj("Lid", "Cylinder", mats["white"], lid_at, lid, (90, 0, 0)),
            shape_obj("Bar1", "Cube", mats["black"], bar_at, bar, (0, 0, 45)),
            shape_obj("Bar2", "Cube", mats["black"], bar_at, bar, (0, 0, -45))]}
        eyes.append(shape_obj("Eye" + side, "Sphere", mats["white"], (x, 0, 0), (0.2, 0.24, 0.12), children=[
            shape_obj("Pupil" + side, "Sphere", mats["black"], (0, -0.05, 0.3), (0.55, 0.55, 0.5)), dead]))
    return [
        {"name": "Eyes", "position": [0, 0.1, 0.42],
         "components": [{"type": "EyeBlinck", "fields": {"isFat": 1 if fat else 0}}], "children": eyes},
        shape_obj("Angries", "Cube", mats["red"], (0.28, 0.3, 0.36), (0.12, 0.04, 0.04), (0, 0, 30)),
        {"name": "Tere", "position": [0, -0.06, 0.4], "children": [
            shape_obj("CheekL", "Sphere", mats["pink"], (-0.26, 0, 0), (0.14, 0.07, 0.05)),
            shape_obj("CheekR", "Sphere", mats["pink"], (0.26, 0, 0), (0.14, 0.07, 0.05))]},
        shape_obj("Tears", "Sphere", mats["blue"], (-0.2, -0.04, 0.45), (0.05, 0.08, 0.04)),
        shape_obj("Laugh", "Cube", mats["black"], (0, -0.17, 0.47), (0.2, 0.03, 0.02)),
        {"name": "Mouth", "position": [0, -0.17, 0.475], "scale": [0.2, 0.06, 1],
         "components": [
             {"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": MOUTH, "materials": [mats["mouth"]]}},
             {"type": "BlendShapeTextController", "fields": {"skinnedMeshRenderer": head + "/headShape/Mouth"}}]},
    ]


def accessory_objects(mats):
    """Candidates under a generator on the head part; one may move to the head, where punches can knock it off."""
    return [
        shape_obj("TopHat", "Cylinder", mats["black"], (0, 0.32, 0), (0.19, 0.07, 0.19), active=False, tag="Acc",
                  children=[shape_obj("Brim", "Cylinder", mats["black"], (0, -0.9, 0), (1.5, 0.12, 1.5))]),
        shape_obj("Cap", "Sphere", mats["red"], (0, 0.235, -0.01), (0.275, 0.12, 0.275), active=False, tag="Acc",
                  children=[shape_obj("Peak", "Cube", mats["red"], (0, -0.2, 0.55), (0.7, 0.15, 0.5))]),
        shape_obj("Crown", "Cylinder", mats["gold"], (0, 0.29, 0), (0.17, 0.045, 0.17), active=False, tag="Acc"),
        shape_obj("Bow", "Cube", mats["pink"], (0.08, 0.25, 0.04), (0.14, 0.07, 0.04), (0, 0, 20), active=False, tag="Acc"),
    ]


def dress(doc, root, fat, banana, mats, body_material):
    """The presentation of one ragdoll template (its links rooted at "/" + root)."""
    obj = doc["objects"][0]
    parts = skeleton(fat)
    head = "/" + root + "/" + path_of(parts, "head")
    body2 = "/" + root + "/" + path_of(parts, "body2")

    def find(node, name):
        if node["name"] == name:
            return node
        for c in node.get("children", []):
            hit = find(c, name)
            if hit:
                return hit
        return None

    # The trunk is drawn by its own mesh, whose shapes make it fat or thin; the box stays as collider.
    trunk_shape = find(obj, "body2Shape")
    trunk_shape["components"] = [c for c in trunk_shape["components"] if c["type"] != "MeshRenderer"]
    trunk_shape.setdefault("children", []).append({"name": "Trunk", "components": [
        {"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": TRUNK, "materials": [body_material]}}]})
    find(obj, "headShape").setdefault("children", []).extend(face_objects(fat, mats, head))
    accessories = accessory_objects(mats)
    find(obj, "head").setdefault("children", []).append({
        "name": "Accessories",
        "components": [{"type": "HeadAccesoriesGenerator",
                        "fields": {"accsesories": [head + "/Accessories/" + a["name"] for a in accessories]}}],
        "children": accessories})
    obj["children"].append({"name": "DeadPs", "components": [{"type": "ParticleSystem", "fields": {
        "playOnAwake": False, "loop": False, "duration": 0.4, "burstCount": 40, "rateOverTime": 0,
        "startLifetime": 0.6, "startSpeed": 4, "startSize": 0.14, "coneAngle": 80, "gravityModifier": 0.5,
        "startColor": [1, 0.95, 0.4, 1], "endColor": [1, 0.3, 0.1, 0]}}]})
    rag = next(c for c in obj["components"] if c["type"] == "RagController")["fields"]
    eyes = head + "/headShape/Eyes"
    rag.update({
        "deadPs": "/" + root + "/DeadPs",
        "blackEyes": [eyes + "/EyeL/DeadEyeL", eyes + "/EyeR/DeadEyeR"],
        "accessories": [head + "/Accessories/" + a["name"] for a in accessories],
        "skinMesh": body2 + "/body2Shape/Trunk"})
    obj["components"] += [
        {"type": "EmotionController"},
        {"type": "Outline", "fields": {"width": 1, "color": [0.08, 0.05, 0.05, 1], "mode": 1}},
        {"type": "OutlineController", "fields": {"outline": "/" + root}},
    ]
    return doc


def with_holders(doc):
    """The dummy's idle variants and reaction stock: held for the scene, never played."""
    doc["objects"][0]["components"] += [
        {"type": "IdleAnimationController", "fields": {"animators": ["anim/enemy_initial.json"]}},
        {"type": "ReactionStocks", "fields": {"reactionStocks": ["anim/enemy_initial.json", "anim/enemy_angry.json"]}},
    ]
    return doc


def rerooted(value, old, new):
    """Every link of a template object moved from under "/old" to under "/new"."""
    if isinstance(value, str):
        if value == "/" + old or value.startswith("/" + old + "/"):
            return "/" + new + value[len(old) + 1:]
        return value
    if isinstance(value, list):
        return [rerooted(v, old, new) for v in value]
    if isinstance(value, dict):
        return {k: rerooted(v, old, new) for k, v in value.items()}
    return value


def eye_links(enemy_path):
    """The eye balls of a ragdoll's face: the dummy turns them towards the player (pupils forward)."""
    eyes = enemy_path + "/" + path_of(skeleton(False), "head") + "/headShape/Eyes"
    return [eyes + "/EyeL", eyes + "/EyeR"]


def link_pair(enemy, dummy_obj, enemy_path, dummy_path):
    """Wires a ragdoll and its dummy to each other inside a group."""
    for c in enemy["components"]:
        if c["type"] in ("RagController",):
            c.setdefault("fields", {})["dc"] = dummy_path
        if c["type"] in ("EnemyPositionController", "EnemyLinkController"):
            c.setdefault("fields", {})["dummy"] = dummy_path
    for c in dummy_obj["components"]:
        if c["type"] == "MoveEnemy":
            c.setdefault("fields", {})["enemyCon"] = enemy_path
        if c["type"] == "DummyController":
            c.setdefault("fields", {})["eyes"] = eye_links(enemy_path)


def group(name, main, main_dummy, swap=None):
    """One enemy of a stage: its ragdoll and dummy (and any costume variant) under a group that gives
    them one size. `swap` = (component, flag field, variant field, variant doc, variant dummy doc)."""
    g = "/" + name
    enemy = rerooted(main["objects"][0], main["objects"][0]["name"], name + "/Enemy")
    enemy["name"] = "Enemy"
    dummy_obj = rerooted(main_dummy["objects"][0], main_dummy["objects"][0]["name"], name + "/EnemyDummy")
    dummy_obj["name"] = "EnemyDummy"
    link_pair(enemy, dummy_obj, g + "/Enemy", g + "/EnemyDummy")
    children = [enemy, dummy_obj]
    trunk = "/" + path_of(skeleton(False), "body2") + "/body2Shape/Trunk"
    sizes = [{"type": "ScaleController", "fields": {
        "enemy": g + "/Enemy", "dummy": g + "/EnemyDummy", "skinnedMeshRenderer": g + "/Enemy" + trunk}}]
    if swap:
        kind, flag, field, var_doc, var_dummy_doc = swap
        variant = rerooted(var_doc["objects"][0], var_doc["objects"][0]["name"], name + "/Variant")
        variant["name"], variant["active"] = "Variant", False
        var_dummy = rerooted(var_dummy_doc["objects"][0], var_dummy_doc["objects"][0]["name"], name + "/VariantDummy")
        var_dummy["name"], var_dummy["active"] = "VariantDummy", False
        link_pair(variant, var_dummy, g + "/Variant", g + "/VariantDummy")
        enemy["components"].append({"type": kind, "fields": {
            flag: 0, "dummy": g + "/EnemyDummy", field: g + "/Variant", "dummyFat": g + "/VariantDummy"}})
        children += [variant, var_dummy]
        # The swap removes the normal trunk at first run: the variant draws its own body shape
        # (first, so that the size standing is the last draw, made with the normal enemy switched off).
        sizes.insert(0, {"type": "ScaleController", "fields": {
            "enemy": g + "/Variant", "dummy": g + "/VariantDummy", "skinnedMeshRenderer": g + "/Variant" + trunk}})
    return {"comment": "One enemy of a stage: ragdoll and dummy (and a costume variant) sized together by the group.",
            "objects": [{"name": name, "components": sizes, "children": children}]}


TRUNK = trunk_mesh()
MOUTH = mouth_mesh()
FACE = {"white": material("eye_white", [0.97, 0.97, 0.97, 1]), "black": material("eye_black", [0.05, 0.05, 0.06, 1]),
        "red": material("mark_red", [0.85, 0.12, 0.1, 1]), "pink": material("mark_pink", [1, 0.55, 0.65, 1]),
        "blue": material("mark_blue", [0.45, 0.7, 1, 1]), "mouth": material("mouth", [0.55, 0.08, 0.12, 1]),
        "gold": material("acc_gold", [1, 0.8, 0.15, 1])}

normal = material("enemy", [0.86, 0.55, 0.42, 1])
fat_m = material("enemy_fat", [0.62, 0.45, 0.75, 1])
banana_m = material("enemy_banana", [1.0, 0.88, 0.2, 1])

enemy_doc = dress(ragdoll("Enemy", False, False, normal, 3), "Enemy", False, False, FACE, normal)
fat_doc = dress(ragdoll("FatEnemy", True, False, fat_m, 5), "FatEnemy", True, False, FACE, fat_m)
banana_doc = dress(ragdoll("BananaEnemy", False, True, banana_m, 3), "BananaEnemy", False, True, FACE, banana_m)
enemy_dummy = with_holders(dummy("EnemyDummy", False))
fat_dummy = with_holders(dummy("FatEnemyDummy", True))
banana_dummy = with_holders(dummy("BananaEnemyDummy", False))
write("Enemy.json", enemy_doc)
write("EnemyDummy.json", enemy_dummy)
write("FatEnemy.json", fat_doc)
write("FatEnemyDummy.json", fat_dummy)
write("BananaEnemy.json", banana_doc)
write("BananaEnemyDummy.json", banana_dummy)
# Stage enemies: a plain one, and three whose costume flags swap them for the fat or banana variant.
write("EnemyGroup.json", group("EnemyGroup", enemy_doc, enemy_dummy))
write("EnemyGroupFat.json", group("EnemyGroupFat", enemy_doc, enemy_dummy,
                                  ("fatCharacterController", "isFat", "fat", fat_doc, fat_dummy)))
write("EnemyGroupBanana.json", group("EnemyGroupBanana", enemy_doc, enemy_dummy,
                                     ("BananaCharacterController", "isFat", "banana", banana_doc, banana_dummy)))
# The same fat costume under the other costume flag ("NewCharaShape").
write("EnemyGroupShape.json", group("EnemyGroupShape", enemy_doc, enemy_dummy,
                                    ("CharaShapeController", "isBanana", "fat", fat_doc, fat_dummy)))


# ---- beam variant: the normal enemy with its parts on layer 12, which the beam pulls and chairs and
# props (layers 11/12) answer to; it shares the normal dummy.
BEAM_PART_LAYER = 12


def beam_variant(doc):
    def walk(node):
        if node.get("layer") == PART_LAYER:
            node["layer"] = BEAM_PART_LAYER
        for child in node.get("children", []):
            walk(child)
    for root in doc["objects"]:
        walk(root)
    return doc


beam_doc = beam_variant(dress(ragdoll("BeamEnemy", False, False, normal, 3), "BeamEnemy", False, False, FACE, normal))
write("EnemyGroupBeam.json", group("EnemyGroupBeam", beam_doc, enemy_dummy))
