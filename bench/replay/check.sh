#!/usr/bin/env bash
# Replays the scripted clear headless with a fixed seed and keeps what the run wrote.
#   bench/replay/check.sh BINARY OUT_DIR [BASELINE_DIR]
# With a baseline folder, compares prefs.json, analytics.jsonl and ragtap.log byte for byte and
# exits 1 on any difference. Engine-only changes must keep all three identical.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="$1"; out="$2"; base="${3:-}"
# The log names the data folder: every run uses the same one, then copies it out.
run="${TMPDIR:-/tmp}/ragtap-replay"
rm -rf "$run" "$out" && mkdir -p "$run"
"$bin" --assets "$here/../../assets" --headless --frames 1200 --seed 7 \
    --input "$here/clear_level1.txt" --data-dir "$run" >/dev/null
cp -r "$run" "$out"
[[ -z "$base" ]] && exit 0
status=0
for f in prefs.json analytics.jsonl ragtap.log; do
    if cmp -s "$base/$f" "$out/$f"; then echo "same: $f"; else echo "DIFFERS: $f"; status=1; fi
done
exit $status
