#!/usr/bin/env bash
# Replays the scripted clear of level 1 headless with a fixed seed and keeps what the run wrote;
# exits 1 when the run did not clear the level.
#   bench/replay/check.sh BINARY OUT_DIR [BASELINE_DIR]
# With a baseline folder, compares prefs.json, analytics.jsonl and ragtap.log byte for byte and
# exits 1 on any difference. Engine-only changes must keep all three identical.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="$1"; out="$2"; base="${3:-}"
# The log names the data folder: every run uses the same one, then copies it out.
run="${TMPDIR:-/tmp}/ragtap-replay"
rm -rf "$run" "$out" && mkdir -p "$run"
# A new install draws its "StageChange" segment, and seed 7 draws "Off", whose level 1 plays all
# three enemies. The script taps where the one enemy of an "On" player's level 1 stands.
echo '{"isSegmented": 1, "StageChange": "On", "EnemyAttack": "On", "ClearDisplay": "On"}' > "$run/prefs.json"
"$bin" --assets "$here/../../assets" --headless --frames 1200 --seed 7 \
    --input "$here/clear_level1.txt" --data-dir "$run" >/dev/null
cp -r "$run" "$out"
if ! grep -q '"event": "Stage_Clear"' "$out/analytics.jsonl"; then
    echo "the scripted run did not clear level 1 (see $out/ragtap.log)" >&2
    exit 1
fi
[[ -z "$base" ]] && exit 0
status=0
for f in prefs.json analytics.jsonl ragtap.log; do
    if cmp -s "$base/$f" "$out/$f"; then echo "same: $f"; else echo "DIFFERS: $f"; status=1; fi
done
exit $status
