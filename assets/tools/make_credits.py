#!/usr/bin/env python3
"""Writes the credits text template (assets/ui/Credits.json) from the names file: one name a line,
in the file's order. Run from anywhere: python3 assets/tools/make_credits.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from compact_json import dumps  # noqa: E402

ASSETS = os.path.dirname(HERE)

with open(os.path.join(ASSETS, "american_names_200.csv"), encoding="utf-8") as f:
    names = [line.strip() for line in f.read().split("\n")[1:] if line.strip()]

doc = {"comment": "The credits list: every name of the names file; the defeated ones turn white when it first shows.",
       "objects": [{
           "name": "Credits",
           "components": [
               {"type": "RectTransform", "fields": {"anchorMin": [0.1, 0.1], "anchorMax": [0.9, 0.9], "sizeDelta": [0, 0]}},
               {"type": "Image", "fields": {"color": [0, 0, 0, 0.8]}},
               {"type": "CreditController", "fields": {"uiText": "Names"}}],
           "children": [{
               "name": "Names",
               "components": [
                   {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]}},
                   {"type": "Text", "fields": {"text": "\n".join(names), "fontSize": 18, "alignment": 1,
                                               "color": [0.6, 0.6, 0.6, 1], "raycastTarget": False}}]}]}]}

with open(os.path.join(ASSETS, "ui", "Credits.json"), "w", encoding="utf-8") as f:
    f.write(dumps(doc))
