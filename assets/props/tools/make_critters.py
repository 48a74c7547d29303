#!/usr/bin/env python3
"""Writes the critters: the chicken template with its animator controller and clips, and the fish.

Both are built from primitives. The chicken's bones are its own children ("Body", "Body/Head",
"LegL", "LegR"); its clips move them. Run from anywhere: python3 assets/props/tools/make_critters.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from compact_json import dumps  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PROPS = os.path.dirname(HERE)
ASSETS = os.path.dirname(PROPS)


def write(path, doc):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(dumps(doc))
    return path


def material(name, color):
    return write("props/materials/" + name + ".json", {"color": color})


def shape(name, prim, pos, scale, mat, rot=None):
    obj = {"name": name, "position": pos, "scale": scale,
           "components": [{"type": "MeshFilter", "fields": {"primitive": prim}},
                          {"type": "MeshRenderer", "fields": {"materials": [mat]}}]}
    if rot:
        obj["rotation"] = rot
    return obj


# ---- chicken clips: Euler keys [t, x, y, z] and position keys [t, x, y, z]
def clip(name, length, loop, bones):
    return write("anim/chicken/" + name + ".json",
                 {"length": length, "loop": loop, "interpolation": "smooth", "bones": bones})


def chicken_anims():
    idle = clip("idle", 2.0, True, {
        "Body/Head": {"localEulerAngles": [[0, 0, 0, 0], [0.8, 0, 0, 0], [1.0, 35, 0, 0], [1.2, 0, 0, 0],
                                           [1.6, 0, 20, 0], [2.0, 0, 0, 0]]},
    })
    walk = clip("walk", 0.5, True, {
        "LegL": {"localEulerAngles": [[0, -30, 0, 0], [0.25, 30, 0, 0], [0.5, -30, 0, 0]]},
        "LegR": {"localEulerAngles": [[0, 30, 0, 0], [0.25, -30, 0, 0], [0.5, 30, 0, 0]]},
        "Body": {"localPosition": [[0, 0, 0.32, 0], [0.125, 0, 0.35, 0], [0.25, 0, 0.32, 0], [0.375, 0, 0.35, 0],
                                   [0.5, 0, 0.32, 0]]},
        "Body/Head": {"localEulerAngles": [[0, -10, 0, 0], [0.25, 10, 0, 0], [0.5, -10, 0, 0]]},
    })
    grab = clip("grab", 0.3, True, {
        "LegL": {"localEulerAngles": [[0, -50, 0, 0], [0.15, 20, 0, 0], [0.3, -50, 0, 0]]},
        "LegR": {"localEulerAngles": [[0, 20, 0, 0], [0.15, -50, 0, 0], [0.3, 20, 0, 0]]},
        "Body/WingL": {"localEulerAngles": [[0, 0, 0, 10], [0.15, 0, 0, 60], [0.3, 0, 0, 10]]},
        "Body/WingR": {"localEulerAngles": [[0, 0, 0, -10], [0.15, 0, 0, -60], [0.3, 0, 0, -10]]},
    })
    def when(p, v):
        return [{"parameter": p, "op": "==", "value": v}]
    return write("anim/chicken.json", {
        "parameters": [{"name": "isMove", "type": "bool", "default": False},
                       {"name": "isGrab", "type": "bool", "default": False}],
        "states": [{"name": "Idle", "clip": idle, "loop": True},
                   {"name": "Walk", "clip": walk, "loop": True},
                   {"name": "Grabbed", "clip": grab, "loop": True}],
        "defaultState": "Idle",
        "transitions": [
            {"from": "any", "to": "Grabbed", "conditions": when("isGrab", True), "duration": 0.1},
            {"from": "Idle", "to": "Walk", "conditions": when("isMove", True), "duration": 0.1},
            {"from": "Walk", "to": "Idle", "conditions": when("isMove", False), "duration": 0.15},
        ]})


def chicken(controller):
    white = material("chicken_white", [0.97, 0.96, 0.92, 1])
    red = material("chicken_red", [0.86, 0.12, 0.1, 1])
    beak = material("chicken_beak", [0.98, 0.68, 0.12, 1])
    eye = material("chicken_eye", [0.08, 0.08, 0.08, 1])
    leg = {"name": None, "position": None, "children": [
        shape("Shin", "Cylinder", [0, -0.09, 0], [0.035, 0.09, 0.035], beak),
        shape("Toes", "Cube", [0, -0.18, 0.03], [0.08, 0.02, 0.1], beak)]}
    legs = []
    for name, x in (("LegL", -0.07), ("LegR", 0.07)):
        l = dict(leg)
        l["name"] = name
        l["position"] = [x, 0.2, 0]
        legs.append(l)
    head = {"name": "Head", "position": [0, 0.14, 0.14], "children": [
        shape("Skull", "Sphere", [0, 0.04, 0], [0.16, 0.17, 0.16], white),
        shape("Beak", "Cube", [0, 0.03, 0.1], [0.05, 0.04, 0.07], beak, [0, 45, 0]),
        shape("Comb", "Cube", [0, 0.14, 0], [0.03, 0.07, 0.1], red),
        shape("Wattle", "Sphere", [0, -0.03, 0.07], [0.04, 0.06, 0.04], red),
        shape("EyeL", "Sphere", [-0.07, 0.06, 0.04], [0.03, 0.03, 0.03], eye),
        shape("EyeR", "Sphere", [0.07, 0.06, 0.04], [0.03, 0.03, 0.03], eye)]}
    body = {"name": "Body", "position": [0, 0.32, 0], "children": [
        shape("Trunk", "Sphere", [0, 0, 0], [0.28, 0.24, 0.34], white),
        shape("Tail", "Cube", [0, 0.1, -0.16], [0.06, 0.16, 0.1], white, [-25, 0, 0]),
        shape("WingL", "Sphere", [-0.13, 0.01, -0.02], [0.06, 0.16, 0.24], white),
        shape("WingR", "Sphere", [0.13, 0.01, -0.02], [0.06, 0.16, 0.24], white),
        head]}
    # Wings pivot at the shoulder: their shapes hang from these bones.
    for w in body["children"]:
        if w["name"] in ("WingL", "WingR"):
            x = w["position"][0]
            w["position"] = [x, 0.06, 0]
            w["children"] = [shape(w["name"] + "Shape", "Sphere", [0, -0.05, -0.02], [0.06, 0.16, 0.24], white)]
            w["components"] = []
            w["scale"] = [1, 1, 1]
    return write("props/Chicken.json", {
        "comment": "Chicken: a wandering critter from primitives; the generator places copies of it.",
        "objects": [{
            "name": "Chicken", "tag": "Props",
            "components": [
                {"type": "Rigidbody", "fields": {"mass": 1, "useGravity": True, "angularDrag": 0.05}},
                {"type": "BoxCollider", "fields": {"center": [0, 0.3, 0], "size": [0.3, 0.6, 0.4]}},
                {"type": "Animator", "fields": {"runtimeAnimatorController": controller}},
                {"type": "Outline", "fields": {"width": 1, "color": [0.1, 0.1, 0.1, 1]}},
                {"type": "OutlineController", "fields": {"outline": "."}},
                {"type": "ChickenController"},
            ],
            "children": [body] + legs,
        }]})


def fish():
    orange = material("fish_orange", [1.0, 0.45, 0.1, 1])
    fin = material("fish_fin", [0.95, 0.82, 0.35, 1])
    eye = material("chicken_eye", [0.08, 0.08, 0.08, 1])
    return write("props/Fish.json", {
        "comment": "Fish: swims 5 units either side of where it is placed, facing +x at first.",
        "objects": [{
            "name": "Fish", "tag": "Props",
            "components": [
                {"type": "Outline", "fields": {"width": 1, "color": [0.1, 0.1, 0.1, 1]}},
                {"type": "OutlineController", "fields": {"outline": "."}},
                {"type": "FishController", "fields": {"outline": ".", "outlineController": "."}},
            ],
            "children": [
                shape("Body", "Sphere", [0, 0, 0], [0.5, 0.26, 0.14], orange),
                shape("Tail", "Cube", [-0.3, 0, 0], [0.16, 0.22, 0.03], fin, [0, 0, 45]),
                shape("Fin", "Cube", [0.02, 0.13, 0], [0.14, 0.08, 0.02], fin, [0, 0, 30]),
                shape("Eye", "Sphere", [0.17, 0.04, 0.065], [0.05, 0.05, 0.02], eye),
            ],
        }]})


chicken(chicken_anims())
fish()
