// Virtual cameras drive the main camera; impulses shake it and settle.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/camera/CameraRig.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

using namespace platform;

// A player at the origin, a virtual camera that follows and looks at it, and a main camera that
// takes over the virtual camera's pose when a frame runs. The engine is declared first because the
// objects after it are created from it.
struct CameraFixture : ::testing::Test {
    Engine engine;
    GameObject* player = engine.CreateGameObject("Player");
    GameObject* vcObject = engine.CreateGameObject("VC");
    GameObject* mainObject = engine.CreateGameObject("Main Camera");
    VirtualCamera* vc = nullptr;
    Camera* cam = nullptr;

    void SetUp() override {
        vcObject->set_tag("VC");
        mainObject->set_tag("MainCamera");
        cam = mainObject->AddComponent<Camera>();
        vc = vcObject->AddComponent<VirtualCamera>();
        vc->follow = &player->transform();
        vc->lookAt = &player->transform();
        vc->body.followOffset = {0, 2, -5};
        // Without damping the camera reaches its place in a single frame, so tests can compare
        // exact positions. The damping test sets its own values.
        vc->body.damping = Vector3::Zero();
        vc->fieldOfView = 40;
    }
    Vector3 camPos() const { return mainObject->transform().position(); }
};

TEST_F(CameraFixture, CameraMainTakesLiveVirtualCameraPoseAndFieldOfView) {
    engine.RunFrame();
    EXPECT_EQ(camPos(), Vector3(0, 2, -5));
    EXPECT_LT((mainObject->transform().forward() - Vector3(0, -2, 5).normalized()).magnitude(), 1e-4f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40);

    // The offset turns with the target's heading.
    player->transform().SetPositionAndRotation({3, 0, 0}, Quaternion::Euler(0, 90, 0));
    // Turned 90 degrees about up, the 3 units behind the player point along world -x: (3, 0, 0) +
    // (-3, 2, 0) = (0, 2, 0).
    vc->body.followOffset.z = -3;
    engine.RunFrame();
    EXPECT_LT((camPos() - Vector3(0, 2, 0)).magnitude(), 1e-4f);

    // The enabled camera of highest priority is live; ties keep the first found.
    GameObject* other = engine.CreateGameObject("Closeup");
    auto* close = other->AddComponent<VirtualCamera>();
    // Far from the expected pose, so one look at the main camera's position tells which virtual
    // camera is live.
    other->transform().set_position({9, 9, 9});
    engine.RunFrame();
    EXPECT_LT((camPos() - Vector3(0, 2, 0)).magnitude(), 1e-4f);
    close->priority = 20;
    engine.RunFrame();
    EXPECT_EQ(camPos(), Vector3(9, 9, 9));
    close->set_enabled(false);
    engine.RunFrame();
    EXPECT_LT((camPos() - Vector3(0, 2, 0)).magnitude(), 1e-4f);
    EXPECT_EQ(engine.FindObjectOfType<VirtualCamera>(), vc);
}

TEST_F(CameraFixture, CameraDampingApproachesAndWithoutTargetsKeepsOwnPose) {
    engine.RunFrame();
    // Set after a first undamped frame, so the main camera starts at rest and then has a jump of
    // 10 units to catch up with.
    vc->body.damping = {0.5f, 0.5f, 0.5f};
    player->transform().set_position({10, 0, 0});
    engine.RunFrame();
    EXPECT_GT(camPos().x, 0.1f);
    EXPECT_LT(camPos().x, 2.0f);
    engine.RunFrames(60);
    EXPECT_NEAR(camPos().x, 10, 0.01f);

    // Targets cleared: the virtual camera's own transform shows through, tweens included.
    vc->follow = nullptr;
    vc->lookAt = nullptr;
    // The virtual camera has no parent, so its local x is also its world x. The tween takes 12
    // frames, and 20 are run.
    Tweens::LocalMoveX(&vcObject->transform(), 12, 0.2f);
    engine.RunFrames(20);
    EXPECT_NEAR(camPos().x, 12, 1e-4f);
}

TEST_F(CameraFixture, CameraImpulseShakesByForceAndSettles) {
    auto* source = player->AddComponent<ImpulseSource>();
    source->defaultVelocity = {0, -1, 0};
    source->duration = 0.3f;
    engine.RunFrame();
    Vector3 rest = camPos();

    // Largest offsets from rest: early covers the first 9 frames, half of the 0.3 s impulse, and
    // late the remaining 21. Lateral adds the x and z parts, which an impulse along y must leave
    // at zero.
    struct Shake { float early = 0, late = 0, lateral = 0; };
    // Offsets are measured from one fixed rest position, so the camera must have settled before
    // the next call.
    auto shake = [&](float force) {
        source->GenerateImpulseWithForce(force);
        Shake s;
        for (int i = 0; i < 30; ++i) {  // half a second
            engine.RunFrame();
            Vector3 d = camPos() - rest;
            (i < 9 ? s.early : s.late) = std::max(i < 9 ? s.early : s.late, d.magnitude());
            s.lateral = std::max(s.lateral, std::abs(d.x) + std::abs(d.z));
        }
        return s;
    };
    Shake fist = shake(0.85f);
    EXPECT_GT(fist.early, 0.4f * 0.85f);
    EXPECT_LE(fist.early, 0.85f + 1e-4f);
    EXPECT_LT(fist.late, fist.early * 0.5f);  // it dies away
    EXPECT_FLOAT_EQ(fist.lateral, 0);        // along the velocity only
    EXPECT_EQ(camPos(), rest);               // settled after 0.3 s
    // The finished impulse must also leave the list, not merely add a zero offset from now on.
    EXPECT_EQ(engine.GetOrAddSystem<CameraBrain>().activeImpulses(), 0);

    Shake hit = shake(1.2f);  // the default velocity times the factor
    // Force scales the shake without changing its shape, so the peaks stand in the ratio of the
    // forces, about 1.41.
    EXPECT_NEAR(hit.early / fist.early, 1.2f / 0.85f, 1e-3f);
    EXPECT_EQ(camPos(), rest);
}

TEST_F(CameraFixture, CameraImpulseOnGameTimeWaitsAtTimeScaleZero) {
    auto* source = player->AddComponent<ImpulseSource>();
    engine.RunFrame();
    Vector3 rest = camPos();
    // Stopped before the impulse starts, so the 60 frames that follow add nothing to its age. Half
    // a second at normal speed then lets it finish.
    engine.set_timeScale(0);
    source->GenerateImpulse();
    engine.RunFrames(60);
    EXPECT_NE(camPos(), rest);  // frozen mid-shake with game time
    engine.set_timeScale(1);
    engine.RunFrames(30);
    EXPECT_EQ(camPos(), rest);
}
