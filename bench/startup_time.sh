#!/usr/bin/env bash
# Wall time of a headless one-frame run (boot, first scene, one frame, quit), median of N runs.
#   bench/startup_time.sh BINARY [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="$1"; runs="${2:-21}"
python3 - "$bin" "$here/../assets" "$runs" <<'PY'
import subprocess, sys, tempfile, time, statistics
binary, assets, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
times = []
for _ in range(runs):
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        subprocess.run([binary, "--assets", assets, "--headless", "--frames", "1", "--seed", "7", "--data-dir", data],
                       check=True, stdout=subprocess.DEVNULL)
        times.append((time.perf_counter() - start) * 1000)
print(f"--frames 1 headless: median {statistics.median(times):.1f} ms, best {min(times):.1f} ms over {runs} runs")
PY
