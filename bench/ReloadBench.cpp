// Memory over stage reloads: the shipped game headless, the game scene loaded again and again (as
// every cleared or failed stage does), a few frames after each. Reports the resident set after
// the warm-up reloads and after the last, and the growth between them; and the time of a reload:
// the frame that loads the scene and the one that builds its stage (reload_ms), against a later
// frame's (later_frame_ms). RELOAD_BENCH_RELOADS sets the count (fewer for a profiler run).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BenchGame.h"
#include "app/Game.h"
#include "app/Options.h"

namespace {

using Clock = std::chrono::steady_clock;

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void SceneReloads(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("ragtap-reload-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    {
        app::Game game(bench::BenchSetup(data.string(), app::DefaultAssetsDir()));
        platform::Engine& engine = bench::BootToGameScene(game);
        constexpr int kWarmUp = 20;
        double warm = 0;
        long long reloads = 0;
        double loadFrames = 0, laterFrames = 0;
        for (auto _ : state) {
            engine.LoadScene("HandPhysics");
            // The load happens at the end of the frame that asked for it; the new scene's first
            // runs (the stage built from its template) in the frame after.
            const auto t0 = Clock::now();
            engine.RunFrames(2);
            const auto t1 = Clock::now();
            engine.RunFrames(3);
            laterFrames += std::chrono::duration<double>(Clock::now() - t1).count();
            loadFrames += std::chrono::duration<double>(t1 - t0).count();
            if (++reloads == kWarmUp) warm = ResidentMegabytes();
        }
        const double last = ResidentMegabytes();
        state.counters["reloads"] = static_cast<double>(reloads);
        state.counters["reload_ms"] = loadFrames / static_cast<double>(reloads) * 1e3;
        state.counters["later_frame_ms"] = laterFrames / static_cast<double>(reloads) / 3 * 1e3;
        state.counters["rss_mb_after_warmup"] = warm;
        state.counters["rss_mb_at_end"] = last;
        state.counters["growth_pct"] = warm > 0 ? (last - warm) / warm * 100 : 0;
    }
    fs::remove_all(data);
}
int ReloadCount() {
    const char* v = std::getenv("RELOAD_BENCH_RELOADS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 1000;
}

BENCHMARK(SceneReloads)->Iterations(ReloadCount())->Unit(benchmark::kMillisecond);

}  // namespace
