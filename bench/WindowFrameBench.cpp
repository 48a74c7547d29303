// The shipped game in a hidden window (under a virtual display: xvfb-run -a) on the bench stage of
// 3 and of 10 enemies, no input, frames of the fixed 1/60 s clock as the window loop runs them:
// the frame, then the copy to the window and the swap. Reports the main thread's CPU time per frame
// (the window's bottleneck: the GL driver draws on other threads) and, from a sampling profiler on
// that thread, the shares of it in the game's own code, in Bullet and in the GL driver and window
// system. Frames that finish a scene load, and the frame after, are counted apart ("steady").
// WINDOW_FRAME_FRAMES=N times N frames instead of 600.
// WINDOW_FRAME_SHOT=PREFIX writes the last frame as PREFIX-<enemies>.png, to compare pictures of
// the stage before and after a renderer change.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <memory>

#include "BenchGame.h"
#include "BenchStage.h"
#include "ThreadSampler.h"
#include "app/Game.h"
#include "app/Options.h"
#include "platform/render/GlContext.h"
#include "platform/render/Render.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void WindowFrame(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int enemies = static_cast<int>(state.range(0));
    platform::render::GlContextOptions o;
    o.hidden = true;
    o.resizable = false;
    o.vsync = false;
    std::string error;
    auto gl = platform::render::GlContext::Open(o, &error);
    if (!gl) {
        state.SkipWithError(("no GL context (run under xvfb-run -a): " + error).c_str());
        return;
    }
    bench::BenchStage stage(app::DefaultAssetsDir(), enemies);
    app::GameSetup setup = bench::BenchSetup(stage.dataDir(), stage.assetsDir());
    setup.headless = false;
    auto game = std::make_unique<app::Game>(setup);
    platform::Engine& engine = game->engine();
    platform::Renderer& renderer = platform::render::Install(engine);
    bench::BootToGameScene(*game);
    auto frame = [&] {
        engine.RunFrame();
        int dw = 0, dh = 0;
        gl->DrawableSize(dw, dh);
        renderer.Present(dw, dh);
        gl->Swap();
    };
    for (int i = 0; i < 60; ++i) frame();  // shaders, uploads, the stage settled
    if (!renderer.lastError().empty() || renderer.framesRendered() == 0) {
        state.SkipWithError(("renderer did not draw: " + renderer.lastError()).c_str());
        return;
    }

    bench::ThreadSampler sampler;
    const int loads0 = engine.sceneLoadsCompleted();
    int loadsSeen = loads0, afterLoad = 0;
    double cpu = 0, loadCpu = 0;
    long long loadFrames = 0, frames = 0;
    const long long drawn0 = renderer.framesRendered();
    sampler.Start();
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        frame();
        const double spent = ThreadSeconds() - t0;
        cpu += spent;
        ++frames;
        if (engine.sceneLoadsCompleted() != loadsSeen) {
            loadsSeen = engine.sceneLoadsCompleted();
            afterLoad = 2;
        }
        if (afterLoad > 0) {
            --afterLoad;
            loadCpu += spent;
            ++loadFrames;
        }
    }
    sampler.Stop();
    if (renderer.framesRendered() - drawn0 != frames) {
        state.SkipWithError("a frame was not drawn");
        return;
    }
    if (const char* shot = std::getenv("WINDOW_FRAME_SHOT"); shot && *shot) {
        platform::RenderTexture* screen = renderer.screenTarget();
        std::vector<uint8_t> rgba = screen->ReadBlock(0, 0, screen->width(), screen->height());
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        std::string why;
        const std::string path = std::string(shot) + "-" + std::to_string(enemies) + ".png";
        if (!platform::WritePngBottomUp(path, screen->width(), screen->height(), rgba, &why)) {
            state.SkipWithError(("cannot write " + path + ": " + why).c_str());
            return;
        }
    }
    const bench::ThreadSampler::Shares s = sampler.shares();
    state.counters["main_cpu_ms_per_frame"] = cpu / static_cast<double>(frames) * 1e3;
    state.counters["steady_main_cpu_ms_per_frame"] =
        frames > loadFrames ? (cpu - loadCpu) / static_cast<double>(frames - loadFrames) * 1e3 : 0;
    state.counters["scene_loads"] = loadsSeen - loads0;
    state.counters["game_share"] = s.program;
    state.counters["game_self_share"] = s.programSelf;
    state.counters["bullet_share"] = s.bullet;
    state.counters["gl_and_system_share"] = s.other;
    state.counters["runtime_only_share"] = s.runtime;
    state.counters["samples"] = static_cast<double>(s.samples);
    game->Quit();
}
int Frames() {
    const char* n = std::getenv("WINDOW_FRAME_FRAMES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 600;
}

BENCHMARK(WindowFrame)->Arg(3)->Arg(10)->Iterations(Frames())->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
