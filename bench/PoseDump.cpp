// Not a timing: the 10-enemy bench stage run for 3,000 frames, writing every body's pose and
// velocity as raw float bits every 100 frames to the file named by POSE_DUMP. Two builds whose
// files differ do not simulate the same; engine-only changes must keep them byte-identical.
//   POSE_DUMP=a.txt build-a/ragtap_bench --benchmark_filter=PoseDump; ... ; cmp a.txt b.txt
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BenchGame.h"
#include "BenchStage.h"
#include "app/Game.h"
#include "app/Options.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

void WriteBits(FILE* f, const float* v, int n, const char* sep) {
    for (int i = 0; i < n; ++i) {
        unsigned u;
        std::memcpy(&u, &v[i], sizeof u);
        std::fprintf(f, "%s%08x", sep, u);
    }
}

void WritePoses(FILE* f, int frame, platform::Engine& engine) {
    btDiscreteDynamicsWorld& w = platform::PhysicsWorld::Of(engine).dynamics();
    std::fprintf(f, "frame %d steps %lld objects %d\n", frame, engine.fixedStepCount(), w.getNumCollisionObjects());
    for (int i = 0; i < w.getNumCollisionObjects(); ++i) {
        const btCollisionObject* o = w.getCollisionObjectArray()[i];
        const btTransform& t = o->getWorldTransform();
        float pose[12];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) pose[r * 3 + c] = t.getBasis()[r][c];
        for (int k = 0; k < 3; ++k) pose[9 + k] = t.getOrigin()[k];
        WriteBits(f, pose, 12, "");
        if (const btRigidBody* rb = btRigidBody::upcast(o)) {
            const float v[3] = {rb->getLinearVelocity().x(), rb->getLinearVelocity().y(), rb->getLinearVelocity().z()};
            WriteBits(f, v, 3, " ");
        }
        std::fprintf(f, "\n");
    }
}

void PoseDump(benchmark::State& state) {
    const char* path = std::getenv("POSE_DUMP");
    bench::BenchStage stage(app::DefaultAssetsDir(), 10);
    app::Game game(bench::BenchSetup(stage.dataDir(), stage.assetsDir()));
    platform::Engine& engine = bench::BootToGameScene(game);
    FILE* f = path ? std::fopen(path, "w") : nullptr;
    if (path && !f) {
        state.SkipWithError((std::string("cannot write POSE_DUMP file ") + path).c_str());
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        engine.RunFrame();
        if (f && ++frame % 100 == 0) WritePoses(f, frame, engine);
    }
    if (f) std::fclose(f);
}
BENCHMARK(PoseDump)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
