#!/usr/bin/env bash
# Wall time of a headless one-frame run (boot, first scene, one frame, quit), median of N runs, and
# its CPU time (on a busy machine the wall time also counts waiting for a core).
#   bench/startup_time.sh BINARY [RUNS] [ASSETS_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="$1"; runs="${2:-21}"; assets="${3:-$here/../assets}"
python3 - "$bin" "$assets" "$runs" <<'PY'
import resource, subprocess, sys, tempfile, time, statistics
binary, assets, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
times, cpu = [], []
for _ in range(runs):
    with tempfile.TemporaryDirectory() as data:
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run([binary, "--assets", assets, "--headless", "--frames", "1", "--seed", "7", "--data-dir", data],
                       check=True, stdout=subprocess.DEVNULL)
        times.append((time.perf_counter() - start) * 1000)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu.append((after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000)
print(f"--frames 1 headless: wall median {statistics.median(times):.1f} ms (best {min(times):.1f}), "
      f"CPU median {statistics.median(cpu):.1f} ms, over {runs} runs")
PY
