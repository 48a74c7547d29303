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

# Two hundred names do not fit one column on a phone screen: they go down five columns, each its
# own text with its own CreditController, so every one of them shows inside the panel, which
# leaves the top buttons uncovered.
COLUMNS = 5
ROWS = -(-len(names) // COLUMNS)
TOP, BOTTOM, SIDE = 80, 20, 20  # room for the close button above the names


def column(i):
    left, right = i / COLUMNS, (i + 1) / COLUMNS
    return {
        "name": "Names%d" % (i + 1),
        "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [left, 0], "anchorMax": [right, 1],
                                                 "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}},
            {"type": "Text", "fields": {"text": "\n".join(names[i * ROWS:(i + 1) * ROWS]), "fontSize": 17,
                                        "alignment": 1, "wrap": False, "color": [0.6, 0.6, 0.6, 1],
                                        "raycastTarget": False}},
            {"type": "CreditController", "fields": {"uiText": "."}}]}


doc = {"comment": "The credits list: every name of the names file, down five columns; the defeated ones turn white "
                  "when it first shows.",
       "objects": [{
           "name": "Credits",
           "components": [
               {"type": "RectTransform", "fields": {"anchorMin": [0.05, 0.05], "anchorMax": [0.95, 0.9], "sizeDelta": [0, 0]}},
               {"type": "Image", "fields": {"color": [0, 0, 0, 1]}}],
           "children": [{
               "name": "Names",
               "components": [
                   {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                        "sizeDelta": [-2 * SIDE, -(TOP + BOTTOM)],
                                                        "anchoredPosition": [0, (BOTTOM - TOP) / 2]}}],
               "children": [column(i) for i in range(COLUMNS)]}]}]}

with open(os.path.join(ASSETS, "ui", "Credits.json"), "w", encoding="utf-8") as f:
    f.write(dumps(doc))
