// The shipped game headless on stages of 1, 3 and 10 enemies (BenchStage), no input: the enemies stand,
// follow their dummies and attack. Beside it, in the same run, bare Bullet steps a copy of the
// same bodies and joints from the game's state (BareBulletTwin). Reports simulated seconds per
// real second, the whole game's cost per physics step, bare Bullet's, their ratio, and the share
// of the game's step spent inside Bullet's own step.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BareBulletTwin.h"
#include "BenchGame.h"
#include "BenchStage.h"
#include "app/Game.h"
#include "app/Options.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

void WholeGame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    bench::BenchStage stage(app::DefaultAssetsDir(), enemies);
    app::Game game(bench::BenchSetup(stage.dataDir(), stage.assetsDir()));
    platform::Engine& engine = bench::BootToGameScene(game);
    engine.RunFrames(30);  // the stage is built and settled

    platform::PhysicsWorld& physics = platform::PhysicsWorld::Of(engine);
    auto& twin = engine.AddSystem<bench::BareBulletTwin>(physics);

    const long long steps0 = engine.fixedStepCount();
    const int loadsBefore0 = engine.sceneLoadsCompleted();
    const double sim0 = engine.time();
    // Frames that finish a scene load, and the frame after (the new scene's first runs build its
    // stage), are timed apart: a game over reloads the stage, which is not a physics step's work.
    double loadReal = 0, loadTwin = 0, loadSim = 0;
    long long loadSteps = 0;
    int loadsBefore = engine.sceneLoadsCompleted(), framesAfterLoad = 0;
    auto start = Clock::now();
    for (auto _ : state) {
        const auto frameStart = Clock::now();
        const double twinBefore = twin.overheadSeconds();
        const long long stepsBefore = engine.fixedStepCount();
        const double simBefore = engine.time();
        engine.RunFrame();
        if (engine.sceneLoadsCompleted() != loadsBefore) {
            loadsBefore = engine.sceneLoadsCompleted();
            framesAfterLoad = 2;
        }
        if (framesAfterLoad > 0) {
            --framesAfterLoad;
            loadReal += std::chrono::duration<double>(Clock::now() - frameStart).count();
            loadTwin += twin.overheadSeconds() - twinBefore;
            loadSteps += engine.fixedStepCount() - stepsBefore;
            loadSim += engine.time() - simBefore;
        }
    }
    const double real = std::chrono::duration<double>(Clock::now() - start).count();

    const double steps = static_cast<double>(engine.fixedStepCount() - steps0);
    const double gameReal = real - twin.overheadSeconds();  // the twin's own work is not the game's
    const double gameStep = gameReal / steps;
    const double bareStep = twin.steppedSeconds() / static_cast<double>(twin.steps());
    state.counters["sim_s_per_real_s"] = (engine.time() - sim0) / gameReal;
    state.counters["game_us_per_step"] = gameStep * 1e6;
    state.counters["bare_bullet_us_per_step"] = bareStep * 1e6;
    state.counters["ratio"] = gameStep / bareStep;
    state.counters["bullet_share"] = twin.gameBulletSeconds() / gameReal;
    state.counters["bodies"] = twin.objectCount();
    state.counters["joints"] = twin.constraintCount();
    state.counters["rebuilds"] = static_cast<double>(twin.rebuilds());
    const double steadyReal = gameReal - (loadReal - loadTwin);
    const double steadyStep = steadyReal / (steps - static_cast<double>(loadSteps));
    state.counters["scene_loads"] = engine.sceneLoadsCompleted() - loadsBefore0;
    state.counters["steady_game_us_per_step"] = steadyStep * 1e6;
    state.counters["steady_ratio"] = steadyStep / bareStep;
    state.counters["steady_sim_s_per_real_s"] = (engine.time() - sim0 - loadSim) / steadyReal;
}
BENCHMARK(WholeGame)->Arg(1)->Arg(3)->Arg(10)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
