// Not a timing: whether bodies stay whole and on the stage in real play. The shipped game, headless,
// played by a walk-and-tap player (TapBot) on levels 1 to 6, in each "StageChange" segment, with
// seeds 1 to 4. Each run is a new player: a first launch writes its flags, then prefs.json gets the
// segment and the level, and the game starts again on it. The run plays until the level is cleared
// (then on until 2 s after the last death, or the next level's load) or gives up after 80 s of play.
// Prints a line per run, the worst figures and their verdicts against the targets:
//   joint gap <= 0.2 alive, <= 0.3 in the 2 s after death; no body > 0.5 under the floor or past a wall.
//   build-bench/ragtap_bench --benchmark_filter=BodiesStayWhole
//   BODY_BENCH_LEVELS=3 BODY_BENCH_SEEDS=2 ...   (fewer runs: levels 1..3, seeds 1..2)
//   BODY_BENCH_FIRST=5 BODY_BENCH_LEVELS=5 ...   (level 5 alone)
//   BODY_BENCH_JOBS=4                            (runs at once, each in a process of its own)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "BenchGame.h"
#include "BodyWatch.h"
#include "TapBot.h"
#include "app/Game.h"
#include "app/Options.h"
#include "platform/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kAliveGapLimit = 0.2f;
constexpr float kDeadGapLimit = 0.3f;
constexpr float kBelowFloorLimit = 0.5f;
constexpr float kWallLine = 16.0f;  // the walls' centre lines, from the stage's centre
constexpr int kMaxFrames = 4800;    // 80 s of play
const char* const kSegments[] = {"On", "Off", "Gradient"};

struct Run {
    int level;
    const char* segment;
    uint64_t seed;
};

struct Outcome {
    bool cleared = false;
    int frames = 0;
    int gameOvers = 0;
    std::string stage;
    bench::BodyFigures figures;
};

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "ragtap-bodies-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder in " + pattern);
    return pattern;
}

app::GameSetup SetupFor(const Run& run, const fs::path& data) {
    app::GameSetup setup = bench::BenchSetup(data.string(), app::DefaultAssetsDir());
    setup.seed = run.seed;
    return setup;
}

// A new player's folder: the first launch writes its flags; then the segment and the level.
void PrepareFolder(const Run& run, const fs::path& data) {
    {
        app::Game first(SetupFor(run, data));
        first.Start("Boot");
        first.RunHeadless(3);
    }
    const fs::path prefsPath = data / "prefs.json";
    std::ifstream in(prefsPath);
    if (!in) throw std::runtime_error("the first launch wrote no " + prefsPath.string());
    nlohmann::json prefs = nlohmann::json::parse(in);
    in.close();
    prefs["StageChange"] = run.segment;
    prefs["totalLevel"] = run.level;
    prefs["stageLevel"] = run.level - 1;  // the first pass through the stage list
    std::ofstream(prefsPath) << prefs.dump(2) << "\n";
}

Outcome PlayIn(const Run& run, const fs::path& data) {
    PrepareFolder(run, data);
    app::Game game(SetupFor(run, data));
    platform::Engine& engine = bench::BootToGameScene(game);
    auto& watch = engine.AddSystem<bench::BodyWatch>(engine);
    bench::TapBot bot(game);

    Outcome out;
    int loads = engine.sceneLoadsCompleted();
    double clearedAt = 0;
    for (; out.frames < kMaxFrames; ++out.frames) {
        if (out.stage.empty())
            if (platform::GameObject* b = engine.Find("Bounds"); b && b->transform().parent())
                out.stage = b->transform().parent()->name();
        if (engine.sceneLoadsCompleted() != loads) {
            if (out.cleared) break;  // the next level is up
            loads = engine.sceneLoadsCompleted();
            ++out.gameOvers;  // the same level again
        }
        if (!out.cleared && game.prefs().GetInt("totalLevel", 1) > run.level) {
            out.cleared = true;
            clearedAt = engine.time();  // the last death may not have reached a physics step yet
        }
        if (out.cleared &&
            engine.time() - std::max(clearedAt, watch.lastDeathTime()) > bench::BodyWatch::kAfterDeathSeconds)
            break;
        bot.Frame();
        engine.RunFrame();
    }
    out.figures = watch.figures();
    return out;
}

Outcome Play(const Run& run) {
    const fs::path data = MakeTempFolder();
    std::error_code ec;
    try {
        Outcome out = PlayIn(run, data);
        fs::remove_all(data, ec);
        return out;
    } catch (...) {
        fs::remove_all(data, ec);
        throw;
    }
}

nlohmann::json ToJson(const Outcome& o) {
    const bench::BodyFigures& f = o.figures;
    return {{"cleared", o.cleared}, {"frames", o.frames}, {"gameOvers", o.gameOvers}, {"stage", o.stage},
            {"aliveGap", f.aliveGap}, {"aliveGapAt", f.aliveGapAt}, {"deadGap", f.deadGap}, {"deadGapAt", f.deadGapAt},
            {"lowest", f.lowest}, {"lowestWhat", f.lowestWhat}, {"farthest", f.farthest},
            {"farthestWhat", f.farthestWhat}, {"deaths", f.deaths}, {"unreadJoints", f.unreadJoints}, {"seen", f.seen}};
}

Outcome FromJson(const nlohmann::json& j) {
    Outcome o;
    o.cleared = j.at("cleared"), o.frames = j.at("frames"), o.gameOvers = j.at("gameOvers"), o.stage = j.at("stage");
    bench::BodyFigures& f = o.figures;
    f.aliveGap = j.at("aliveGap"), f.aliveGapAt = j.at("aliveGapAt"), f.deadGap = j.at("deadGap");
    f.deadGapAt = j.at("deadGapAt"), f.lowest = j.at("lowest"), f.lowestWhat = j.at("lowestWhat");
    f.farthest = j.at("farthest"), f.farthestWhat = j.at("farthestWhat"), f.deaths = j.at("deaths"), f.seen = j.at("seen");
    f.unreadJoints = j.at("unreadJoints");
    return o;
}

// Each run in a process of its own, as a player's game is: object ids and other process-wide
// state then start afresh, so a run's figures do not depend on the runs before it.
struct Child {
    pid_t pid;
    int fd;
};

Child StartRun(const Run& run) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        close(fds[0]);
        std::string text;
        int status = 0;
        try {
            text = ToJson(Play(run)).dump();
        } catch (const std::exception& e) {
            text = nlohmann::json{{"error", e.what()}}.dump();
            status = 1;
        }
        for (size_t done = 0; done < text.size();) {
            const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(status);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

Outcome FinishRun(const Child& child, const Run& run) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(child.fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(child.fd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    const std::string what = "level " + std::to_string(run.level) + " " + run.segment + " seed " + std::to_string(run.seed);
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw std::runtime_error(what + ": the run ended without its figures");
    if (j.contains("error")) throw std::runtime_error(what + ": " + j["error"].get<std::string>());
    return FromJson(j);
}

// Runs `jobs` at a time; the outcomes in the runs' order.
std::vector<Outcome> PlayAll(const std::vector<Run>& runs, int jobs) {
    std::vector<Outcome> out(runs.size());
    std::vector<std::pair<size_t, Child>> running;
    size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && static_cast<int>(running.size()) < jobs) {
            running.emplace_back(next, StartRun(runs[next]));
            ++next;
        }
        auto [index, child] = running.front();
        running.erase(running.begin());
        out[index] = FinishRun(child, runs[index]);
    }
    return out;
}

const char* Verdict(bool ok) { return ok ? "PASS" : "FAIL"; }

void BodiesStayWhole(benchmark::State& state) {
    const int levels = EnvInt("BODY_BENCH_LEVELS", 6);
    const int seeds = EnvInt("BODY_BENCH_SEEDS", 4);
    std::vector<Run> runs;
    const int first = std::max(1, EnvInt("BODY_BENCH_FIRST", 1));
    for (int level = first; level <= levels; ++level)
        for (const char* segment : kSegments)
            for (int seed = 1; seed <= seeds; ++seed) runs.push_back({level, segment, static_cast<uint64_t>(seed)});

    for (auto _ : state) {
        const auto start = Clock::now();
        bench::BodyFigures worst;
        int cleared = 0, gameOvers = 0;
        std::printf("%-5s %-8s %-4s %-9s %-7s %-6s %-5s %-6s %-9s %-9s %-30s %-9s %s\n", "level", "segment", "seed", "stage",
                    "cleared", "frames", "overs", "deaths", "gapAlive", "gapDead", "lowest (over the floor)", "farthest", "");
        const std::vector<Outcome> outcomes = PlayAll(runs, std::max(1, EnvInt("BODY_BENCH_JOBS", 4)));
        for (size_t i = 0; i < runs.size(); ++i) {
            const Run& run = runs[i];
            const Outcome& o = outcomes[i];
            const bench::BodyFigures& f = o.figures;
            std::printf("%-5d %-8s %-4llu %-9s %-7s %-6d %-5d %-6d %-9.3f %-9.3f %8.3f %-21s %8.3f %s\n", run.level, run.segment,
                        static_cast<unsigned long long>(run.seed), o.stage.c_str(), o.cleared ? "yes" : "NO",
                        o.frames, o.gameOvers, f.deaths, f.aliveGap, f.deadGap, f.lowest, f.lowestWhat.c_str(), f.farthest,
                        f.farthestWhat.c_str());
            cleared += o.cleared;
            gameOvers += o.gameOvers;
            worst.Merge(f);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("\n%zu runs in %.0f s; levels cleared: %d of %zu (%d game overs); enemy deaths seen: %d\n",
                    runs.size(), seconds, cleared, runs.size(), gameOvers, worst.deaths);
        if (worst.unreadJoints > 0)
            std::printf("FAIL  %lld joint samples of a constraint kind the watch cannot read\n", worst.unreadJoints);
        std::printf("%s  joint gap while alive      %8.3f (limit %.1f)  %s\n", Verdict(worst.aliveGap <= kAliveGapLimit),
                    worst.aliveGap, kAliveGapLimit, worst.aliveGapAt.c_str());
        std::printf("%s  joint gap 2 s after death  %8.3f (limit %.1f)  %s\n", Verdict(worst.deadGap <= kDeadGapLimit),
                    worst.deadGap, kDeadGapLimit, worst.deadGapAt.c_str());
        std::printf("%s  lowest body over the floor %8.3f (limit -%.1f) %s\n",
                    Verdict(worst.lowest >= -kBelowFloorLimit), worst.lowest, kBelowFloorLimit, worst.lowestWhat.c_str());
        std::printf("%s  farthest body from centre  %8.3f (walls at %.0f) %s\n", Verdict(worst.farthest <= kWallLine),
                    worst.farthest, kWallLine, worst.farthestWhat.c_str());
        state.counters["runs"] = static_cast<double>(runs.size());
        state.counters["cleared"] = cleared;
        state.counters["gap_alive"] = worst.aliveGap;
        state.counters["gap_dead"] = worst.deadGap;
        state.counters["lowest"] = worst.lowest;
        state.counters["farthest"] = worst.farthest;
    }
}
BENCHMARK(BodiesStayWhole)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
