// Memory over stage reloads: the shipped game headless, the game scene loaded again and again (as
// every cleared or failed stage does), a few frames after each. Reports the resident set after
// the warm-up reloads and after the last, and the growth between them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BenchGame.h"
#include "app/Game.h"
#include "app/Options.h"

namespace {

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
        for (auto _ : state) {
            engine.LoadScene("HandPhysics");
            engine.RunFrames(5);
            if (++reloads == kWarmUp) warm = ResidentMegabytes();
        }
        const double last = ResidentMegabytes();
        state.counters["reloads"] = static_cast<double>(reloads);
        state.counters["rss_mb_after_warmup"] = warm;
        state.counters["rss_mb_at_end"] = last;
        state.counters["growth_pct"] = warm > 0 ? (last - warm) / warm * 100 : 0;
    }
    fs::remove_all(data);
}
BENCHMARK(SceneReloads)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
