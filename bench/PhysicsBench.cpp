// Fifteen-part ragdolls on a ground, each part driven every step by a force towards a moving target.
#include <benchmark/benchmark.h>

#include <chrono>

#include "../tests/platform/physics/RagdollRig.h"

namespace {
using namespace platform;

void RagdollSteps(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    Engine engine;
    GameObject* ground = engine.CreateGameObject("Ground");
    ground->transform().set_position({0, -0.5f, 0});
    // One unit thick and centred at -0.5, so its top lies at y = 0.
    ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
    std::vector<testing::Ragdoll> rigs;
    // Rows of six, 2 units apart: ragdoll 7 stands at x = 2, z = 2.
    for (int i = 0; i < count; ++i) rigs.push_back(testing::BuildRagdoll(engine, {(i % 6) * 2.0f, 0.05f, (i / 6) * 2.0f}));
    PhysicsWorld& world = PhysicsWorld::Of(engine);
    float dt = engine.fixedDeltaTime();
    long long steps = 0;
    double simulated = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Phase follows simulated time, so a given step pushes the same way however fast the
        // machine runs.
        float phase = static_cast<float>(steps) * dt;
        for (auto& rig : rigs)
            for (auto& part : rig.parts) {
                // The target is set from the part's own position, which therefore cancels out
                // below: the push is 15 sideways, turning with phase, and 1 upwards, less 5 times
                // the velocity.
                Vector3 target = part.body->position() + Vector3{0.3f * std::sin(phase), 0.02f, 0.3f * std::cos(phase)};
                part.body->AddForce((target - part.body->position()) * 50 - part.body->velocity() * 5, ForceMode::Acceleration);
            }
        // Stepped directly, without running engine frames.
        world.OnFixedStep(dt);
        ++steps;
        simulated += dt;
    }
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["sim_s_per_real_s"] = real > 0 ? simulated / real : 0;
    // 1,000 steps of 10 ragdolls in 3 s give 300.
    state.counters["us_per_ragdoll_step"] = steps > 0 ? real * 1e6 / (static_cast<double>(steps) * count) : 0;
}
BENCHMARK(RagdollSteps)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
