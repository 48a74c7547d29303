#!/usr/bin/env python3
"""Writes the enemy dummy's clips (anim/enemy/*.json) and animator controllers (anim/enemy_*.json).

Bone paths follow the enemy skeleton (assets/enemies/tools/make_enemies.py). Angles are local
Euler degrees; an arm hangs down in the bind pose, so x = -90 points it forward.
Run from anywhere: python3 assets/anim/tools/make_enemy_anims.py
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from compact_json import dumps  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ANIM = os.path.dirname(HERE)

B = {
    "body": "body", "body2": "body/body2", "head": "body/body2/head",
    "leftArm": "body/body2/leftArm", "leftForeArm": "body/body2/leftArm/leftForeArm",
    "rightArm": "body/body2/rightArm", "rightForeArm": "body/body2/rightArm/rightForeArm",
    "leftThigh": "body/leftThigh", "leftLeg": "body/leftThigh/leftLeg",
    "rightThigh": "body/rightThigh", "rightLeg": "body/rightThigh/rightLeg",
}


def clip(name, length, loop, bones, root_motion=None):
    doc = {"length": length, "loop": loop, "interpolation": "smooth",
           "bones": {B[b]: {"localEulerAngles": [[t, *e] for t, e in keys]} for b, keys in bones.items()}}
    if root_motion:
        doc["rootMotion"] = root_motion
    with open(os.path.join(ANIM, "enemy", name + ".json"), "w") as f:
        f.write(dumps(doc))
    return "anim/enemy/" + name + ".json"


def hold(length, e):
    return [(0, list(e)), (length, list(e))]


# ---- clips
idle = clip("idle", 2.0, True, {
    "body2": [(0, [0, 0, 0]), (1.0, [2, 0, 0]), (2.0, [0, 0, 0])],
    "head": [(0, [0, 0, 0]), (1.0, [-2, 3, 0]), (2.0, [0, 0, 0])],
    "leftArm": [(0, [0, 0, -4]), (1.0, [0, 0, -7]), (2.0, [0, 0, -4])],
    "rightArm": [(0, [0, 0, 4]), (1.0, [0, 0, 7]), (2.0, [0, 0, 4])],
})


def gait(name, length, thigh, knee, arm, distance):
    root_motion = [[0, 0, 0, 0, 0], [length, 0, 0, distance, 0]] if distance else None
    return clip(name, length, True, {
        "leftThigh": [(0, [-thigh, 0, 0]), (length / 2, [thigh, 0, 0]), (length, [-thigh, 0, 0])],
        "rightThigh": [(0, [thigh, 0, 0]), (length / 2, [-thigh, 0, 0]), (length, [thigh, 0, 0])],
        "leftLeg": [(0, [5, 0, 0]), (length / 4, [knee, 0, 0]), (length / 2, [5, 0, 0]), (length, [5, 0, 0])],
        "rightLeg": [(0, [5, 0, 0]), (length / 2, [5, 0, 0]), (length * 0.75, [knee, 0, 0]), (length, [5, 0, 0])],
        "leftArm": [(0, [arm, 0, -4]), (length / 2, [-arm, 0, -4]), (length, [arm, 0, -4])],
        "rightArm": [(0, [-arm, 0, 4]), (length / 2, [arm, 0, 4]), (length, [-arm, 0, 4])],
    }, root_motion)


walk = gait("walk", 1.0, 22, 30, 18, 1.2)
run = gait("run", 0.6, 35, 60, 35, 2.1)
turn = clip("turn_back", 0.5, False, {"body2": hold(0.5, [5, 0, 0])}, [[0, 0, 0, 0, 0], [0.5, 0, 0, 0, 180]])
reaction = clip("reaction", 0.8, True, {
    "leftArm": [(0, [-150, 0, 0]), (0.4, [-160, 0, -10]), (0.8, [-150, 0, 0])],
    "rightArm": [(0, [-150, 0, 0]), (0.4, [-160, 0, 10]), (0.8, [-150, 0, 0])],
    "head": [(0, [-10, 0, 0]), (0.4, [-15, 0, 0]), (0.8, [-10, 0, 0])],
})

GUARD_L = [-60, 0, -10]
GUARD_R = [-60, 0, 10]
stance = clip("stance", 1.0, True, {
    "leftArm": [(0, GUARD_L), (0.5, [-65, 0, -10]), (1.0, GUARD_L)],
    "rightArm": [(0, GUARD_R), (0.5, [-65, 0, 10]), (1.0, GUARD_R)],
    "leftForeArm": hold(1.0, [-80, 0, 0]),
    "rightForeArm": hold(1.0, [-80, 0, 0]),
    "body2": hold(1.0, [8, 0, 0]),
})
melee_walk = clip("melee_walk", 1.0, True, {
    "leftThigh": [(0, [-18, 0, 0]), (0.5, [18, 0, 0]), (1.0, [-18, 0, 0])],
    "rightThigh": [(0, [18, 0, 0]), (0.5, [-18, 0, 0]), (1.0, [18, 0, 0])],
    "leftLeg": [(0, [5, 0, 0]), (0.25, [25, 0, 0]), (0.5, [5, 0, 0]), (1.0, [5, 0, 0])],
    "rightLeg": [(0, [5, 0, 0]), (0.5, [5, 0, 0]), (0.75, [25, 0, 0]), (1.0, [5, 0, 0])],
    "leftArm": hold(1.0, GUARD_L), "rightArm": hold(1.0, GUARD_R),
    "leftForeArm": hold(1.0, [-80, 0, 0]), "rightForeArm": hold(1.0, [-80, 0, 0]),
}, [[0, 0, 0, 0, 0], [1.0, 0, 0, 1.0, 0]])
# The blow lands 0.5 s into the clip (NearAttackManager.attackRange), so the clip runs well past it.
attack = clip("attack", 1.2, False, {
    "rightArm": [(0, GUARD_R), (0.3, [-40, 0, 20]), (0.55, [-90, 0, 0]), (0.75, [-90, 0, 0]), (1.2, GUARD_R)],
    "rightForeArm": [(0, [-80, 0, 0]), (0.3, [-110, 0, 0]), (0.55, [0, 0, 0]), (0.75, [0, 0, 0]), (1.2, [-80, 0, 0])],
    "leftArm": hold(1.2, GUARD_L), "leftForeArm": hold(1.2, [-80, 0, 0]),
    "body2": [(0, [8, 0, 0]), (0.3, [8, -15, 0]), (0.55, [12, 20, 0]), (1.2, [8, 0, 0])],
})
AIM = {"rightArm": [-90, 0, 0], "rightForeArm": [0, 0, 0], "leftArm": [-80, 0, 25], "leftForeArm": [-20, 0, 0]}
aim = clip("aim", 1.0, True, {b: hold(1.0, e) for b, e in AIM.items()})
fire = clip("fire", 0.2, True, {
    "rightArm": [(0, AIM["rightArm"]), (0.05, [-105, 0, 0]), (0.2, AIM["rightArm"])],
    "rightForeArm": hold(0.2, AIM["rightForeArm"]), "leftArm": hold(0.2, AIM["leftArm"]),
    "leftForeArm": hold(0.2, AIM["leftForeArm"]),
})
angry = clip("angry", 0.5, True, {
    "leftArm": [(0, [-30, 0, -40]), (0.25, [-50, 0, -50]), (0.5, [-30, 0, -40])],
    "rightArm": [(0, [-30, 0, 40]), (0.25, [-50, 0, 50]), (0.5, [-30, 0, 40])],
    "leftForeArm": hold(0.5, [-120, 0, 0]), "rightForeArm": hold(0.5, [-120, 0, 0]),
    "head": [(0, [10, 0, 0]), (0.25, [15, 0, 0]), (0.5, [10, 0, 0])],
})


def strike(name, bones):
    return clip(name, 0.5, False, bones)


STRIKES = {
    "isRightStraight": strike("right_straight", {"rightArm": [(0, GUARD_R), (0.15, [-90, 0, 0]), (0.5, GUARD_R)],
                                                  "rightForeArm": [(0, [-80, 0, 0]), (0.15, [0, 0, 0]), (0.5, [-80, 0, 0])]}),
    "isLeftStraight": strike("left_straight", {"leftArm": [(0, GUARD_L), (0.15, [-90, 0, 0]), (0.5, GUARD_L)],
                                                "leftForeArm": [(0, [-80, 0, 0]), (0.15, [0, 0, 0]), (0.5, [-80, 0, 0])]}),
    "isRightHook": strike("right_hook", {"rightArm": [(0, GUARD_R), (0.15, [-80, -60, 60]), (0.5, GUARD_R)],
                                          "body2": [(0, [0, 0, 0]), (0.15, [0, -25, 0]), (0.5, [0, 0, 0])]}),
    "isLeftHook": strike("left_hook", {"leftArm": [(0, GUARD_L), (0.15, [-80, 60, -60]), (0.5, GUARD_L)],
                                        "body2": [(0, [0, 0, 0]), (0.15, [0, 25, 0]), (0.5, [0, 0, 0])]}),
    "isLeftUpper": strike("left_upper", {"leftArm": [(0, GUARD_L), (0.15, [-150, 0, 0]), (0.5, GUARD_L)],
                                          "leftForeArm": [(0, [-80, 0, 0]), (0.15, [-60, 0, 0]), (0.5, [-80, 0, 0])]}),
    "isRightKick": strike("right_kick", {"rightThigh": [(0, [0, 0, 0]), (0.15, [-80, 0, 0]), (0.5, [0, 0, 0])],
                                          "rightLeg": [(0, [0, 0, 0]), (0.15, [10, 0, 0]), (0.5, [0, 0, 0])]}),
    "isLeftKick": strike("left_kick", {"leftThigh": [(0, [0, 0, 0]), (0.15, [-80, 0, 0]), (0.5, [0, 0, 0])],
                                        "leftLeg": [(0, [0, 0, 0]), (0.15, [10, 0, 0]), (0.5, [0, 0, 0])]}),
}


# ---- controllers
def when(param, value=True):
    return [{"parameter": param, "op": "==", "value": value}]


def go(frm, to, cond, duration=0.15):
    return {"from": frm, "to": to, "conditions": cond, "hasExitTime": False, "duration": duration}


def controller(name, params, states, default, transitions):
    doc = {"parameters": [{"name": p, "type": "bool", "default": False} for p in params],
           "states": [{"name": n, "clip": c, "loop": l} for n, c, l in states],
           "defaultState": default, "transitions": transitions}
    with open(os.path.join(ANIM, name + ".json"), "w") as f:
        f.write(dumps(doc))


def initial_controller(name, walk_clip, run_clip, turn_clip):
    controller(name, ["isWalk", "isRun", "isOrikaesi", "isReaction"],
               [("Idle", idle, True), ("Walk", walk_clip, True), ("Run", run_clip, True), ("TurnBack", turn_clip, False),
                ("Reaction", reaction, True)], "Idle",
               [go("any", "Reaction", when("isReaction")),
                go("any", "TurnBack", when("isOrikaesi") + when("isReaction", False)),
                go("TurnBack", "Idle", when("isOrikaesi", False)),
                go("Idle", "Run", when("isRun")), go("Run", "Idle", when("isRun", False)),
                go("Idle", "Walk", when("isWalk")), go("Walk", "Idle", when("isWalk", False)),
                go("Walk", "Run", when("isRun"))])


initial_controller("enemy_initial", walk, run, turn)
# Dummies whose movement patterns move and turn them in code: the same states without root motion,
# so the pattern's own speeds and turns are all there is.
initial_controller("enemy_initial_inplace", gait("walk_inplace", 1.0, 22, 30, 18, None),
                   gait("run_inplace", 0.6, 35, 60, 35, None),
                   clip("turn_back_inplace", 0.5, False, {"body2": hold(0.5, [5, 0, 0])}))
controller("enemy_melee", ["isWalk", "isAttack"],
           [("Stance", stance, True), ("Walk", melee_walk, True), ("Attack", attack, False)], "Stance",
           [go("Stance", "Attack", when("isAttack"), 0.05), go("Walk", "Attack", when("isAttack"), 0.05),
            go("Attack", "Stance", when("isAttack", False), 0.2),
            go("Stance", "Walk", when("isWalk")), go("Walk", "Stance", when("isWalk", False))])
controller("enemy_rifle", ["isAim", "isFire"],
           [("Idle", idle, True), ("Aim", aim, True), ("Fire", fire, True)], "Idle",
           [go("Idle", "Aim", when("isAim")), go("Aim", "Fire", when("isFire"), 0.05),
            go("Fire", "Aim", when("isFire", False), 0.1), go("Aim", "Idle", when("isAim", False)),
            go("Fire", "Idle", when("isAim", False))])
strike_params = list(STRIKES)
strike_states = [("Stance", stance, True)] + [(p[2:], c, False) for p, c in STRIKES.items()]
strike_transitions = []
for p in strike_params:
    strike_transitions.append(go("any", p[2:], when(p), 0.05))
    strike_transitions.append(go(p[2:], "Stance", when(p, False), 0.1))
controller("enemy_strikes", strike_params, strike_states, "Stance", strike_transitions)
controller("enemy_angry", ["isAngry", "isReaction"], [("Idle", idle, True), ("Angry", angry, True)], "Idle",
           [go("Idle", "Angry", when("isAngry")), go("Angry", "Idle", when("isAngry", False))])
