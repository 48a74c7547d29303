"""JSON text for the generated asset files: number lists kept on one line, as hand-written files have them."""
import json
import re

NUM = r"-?[\d.eE+-]+"


def dumps(doc):
    text = json.dumps(doc, indent=2)
    flat = re.compile(r"\[\s*(" + NUM + r"(?:\s*,\s*" + NUM + r")*)\s*\]")
    text = flat.sub(lambda m: "[" + ", ".join(s.strip() for s in m.group(1).split(",")) + "]", text)
    nested = re.compile(r"\[\s*(\[[^\[\]]*\](?:\s*,\s*\[[^\[\]]*\])*)\s*\]")
    return nested.sub(lambda m: "[" + re.sub(r"\]\s*,\s*\[", "], [", m.group(1)) + "]", text) + "\n"
