#!/usr/bin/env python3
"""Writes the enemy templates: ragdoll and dummy for the normal, fat and banana enemies.

Both halves share one skeleton of fifteen parts named after the ragdoll's fields; each part's
pivot is its joint with its parent, and its shape hangs below it on a child object. Run from
anywhere: python3 assets/enemies/tools/make_enemies.py
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from compact_json import dumps  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

PART_LAYER = 8
DUMMY_LAYER = 13  # must not collide with the parts (layers 8 and 12)

# name, parent, local pivot, primitive, shape offset, shape scale, mass
def skeleton(fat):
    w = 1.35 if fat else 1.0  # the fat body is wider through the trunk
    sx = 0.24 * (1.15 if fat else 1.0)
    return [
        ("body", None, (0, 1.0, 0), "Cube", (0, 0, 0), (0.32 * w, 0.2, 0.2 * w), 10),
        ("body2", "body", (0, 0.1, 0), "Cube", (0, 0.17, 0), (0.36 * w, 0.34, 0.22 * w), 12),
        ("head", "body2", (0, 0.36, 0), "Sphere", (0, 0.13, 0), (0.26, 0.26, 0.26), 4),
        ("leftArm", "body2", (-sx, 0.32, 0), "Capsule", (0, -0.14, 0), (0.1, 0.14, 0.1), 2),
        ("leftForeArm", "leftArm", (0, -0.28, 0), "Capsule", (0, -0.13, 0), (0.09, 0.13, 0.09), 1.5),
        ("leftHand", "leftForeArm", (0, -0.26, 0), "Sphere", (0, -0.05, 0), (0.1, 0.1, 0.1), 0.5),
        ("rightArm", "body2", (sx, 0.32, 0), "Capsule", (0, -0.14, 0), (0.1, 0.14, 0.1), 2),
        ("rightForeArm", "rightArm", (0, -0.28, 0), "Capsule", (0, -0.13, 0), (0.09, 0.13, 0.09), 1.5),
        ("rightHand", "rightForeArm", (0, -0.26, 0), "Sphere", (0, -0.05, 0), (0.1, 0.1, 0.1), 0.5),
        ("leftThigh", "body", (-0.1, -0.05, 0), "Capsule", (0, -0.225, 0), (0.14, 0.225, 0.14), 7),
        ("leftLeg", "leftThigh", (0, -0.45, 0), "Capsule", (0, -0.2, 0), (0.12, 0.2, 0.12), 4),
        ("leftFoot", "leftLeg", (0, -0.43, 0), "Cube", (0, -0.03, 0.05), (0.1, 0.08, 0.24), 1),
        ("rightThigh", "body", (0.1, -0.05, 0), "Capsule", (0, -0.225, 0), (0.14, 0.225, 0.14), 7),
        ("rightLeg", "rightThigh", (0, -0.45, 0), "Capsule", (0, -0.2, 0), (0.12, 0.2, 0.12), 4),
        ("rightFoot", "rightLeg", (0, -0.43, 0), "Cube", (0, -0.03, 0.05), (0.1, 0.08, 0.24), 1),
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
            "swing1Limit": limit(s1), "swing2Limit": limit(s2)}})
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
    its right edge to read left to right."""
    return {"name": "HPBar", "position": [0, 2.6 if fat else 2.45, 0], "scale": [0.01, 0.01, 0.01],
            "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [110, 16]}},
                {"type": "Canvas", "fields": {"renderMode": 2}},
                {"type": "CanvasGroup"},
                {"type": "HPBarController", "fields": {"rc": "/" + root, "hpBar": "Fill", "canvasGroup": "."}}],
            "children": [
                {"name": "Background", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                    {"type": "Image", "fields": {"color": [0.1, 0.1, 0.1, 0.85], "raycastTarget": False}}]},
                {"name": "Fill", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-4, -4]}},
                    {"type": "Image", "fields": {"color": [0.9, 0.2, 0.2, 1], "type": 3, "fillMethod": 0,
                                                 "fillOrigin": 1, "raycastTarget": False}}]}]}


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


normal = material("enemy", [0.86, 0.55, 0.42, 1])
fat_m = material("enemy_fat", [0.62, 0.45, 0.75, 1])
banana_m = material("enemy_banana", [1.0, 0.88, 0.2, 1])

write("Enemy.json", ragdoll("Enemy", False, False, normal, 3))
write("EnemyDummy.json", dummy("EnemyDummy", False))
write("FatEnemy.json", ragdoll("FatEnemy", True, False, fat_m, 5))
write("FatEnemyDummy.json", dummy("FatEnemyDummy", True))
write("BananaEnemy.json", ragdoll("BananaEnemy", False, True, banana_m, 3))
write("BananaEnemyDummy.json", dummy("BananaEnemyDummy", False))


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
    doc["comment"] = "Enemy ragdoll with its parts on layer 12 (the beam's); the stage links its dummy."
    return doc


write("BeamEnemy.json", beam_variant(ragdoll("BeamEnemy", False, False, normal, 3)))
