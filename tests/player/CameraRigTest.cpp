// The camera rig chasing the player (bounded step, eased yaw, pitch only on request) and the stage
// light turning with the player while an enemy is engaged.
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "player/ChaserController.h"
#include "player/DetectionCube.h"
#include "player/PlayerController.h"
#include "player/PlayerLightController.h"

namespace {

using namespace platform;
using game::ChaserController;

struct RigScene {
    support::GameHarness h;
    GameObject* target = h.Create("Target");
    ChaserController* rig = nullptr;
    explicit RigScene(const std::string& upDown = "") {
        if (!upDown.empty()) h.prefs().SetString("CameraUpDown", upDown);
        rig = h.Add<ChaserController>("CameraRig");
        rig->target = target;
    }
    Transform& rigT() { return rig->transform(); }
};

TEST(ChaserController, ClosesInByAFifthOfAUnitPerStep) {
    struct Case {
        float distance;
        int stepsToReach;
    };
    for (Case c : {Case{1.0f, 5}, Case{0.2f, 1}, Case{0.15f, 1}, Case{0.5f, 3}}) {
        RigScene s;
        s.h.Step();
        s.target->transform().set_position({c.distance * 0.6f, 0, c.distance * 0.8f});
        for (int step = 1; step <= c.stepsToReach; ++step) {
            s.h.StepPhysics(1);
            const float left = Vector3::Distance(s.rigT().position(), s.target->transform().position());
            if (step < c.stepsToReach) EXPECT_NEAR(left, c.distance - 0.2f * step, 1e-4f) << c.distance << " step " << step;
            else EXPECT_LT(left, 1e-5f) << c.distance << " not reached on step " << step;
        }
    }
}

TEST(ChaserController, EasesTheYawByTwelveHundredthsTheShortWayRound) {
    struct Case {
        float from, to, afterOneStep;
    };
    // 190 degrees ahead is 170 behind; a small gap eases by the same fraction as a large one.
    for (Case c : {Case{0, 190, 360 - 170 * 0.12f}, Case{0, 90, 90 * 0.12f}, Case{350, 10, 350 + 20 * 0.12f},
                   Case{0, 5, 5 * 0.12f}}) {
        RigScene s;
        s.rigT().set_rotation(Quaternion::Euler(0, c.from, 0));
        s.target->transform().set_rotation(Quaternion::Euler(0, c.to, 0));
        s.h.StepPhysics(1);
        EXPECT_NEAR(Mathf::DeltaAngle(s.rigT().eulerAngles().y, c.afterOneStep), 0, 0.01f) << c.from << "->" << c.to;
        s.h.StepPhysics(1);
        const float gap1 = Mathf::DeltaAngle(c.afterOneStep, c.to);
        EXPECT_NEAR(Mathf::DeltaAngle(s.rigT().eulerAngles().y, c.to), gap1 * 0.88f, 0.01f);
    }
}

TEST(ChaserController, PitchFollowsOnlyWithCameraUpDownOn) {
    for (const std::string flag : {"On", "Off", ""}) {
        RigScene s(flag);
        s.rigT().set_rotation(Quaternion::Euler(10, 0, 0));
        s.target->transform().set_rotation(Quaternion::Euler(30, 40, 0));
        s.h.StepPhysics(1);
        const Vector3 e = s.rigT().eulerAngles();
        EXPECT_NEAR(e.x, flag == "On" ? 10 + 20 * 0.12f : 10, 0.01f) << flag;
        EXPECT_NEAR(e.y, 40 * 0.12f, 0.01f) << flag;
        EXPECT_NEAR(Mathf::DeltaAngle(e.z, 0), 0, 0.01f) << flag;
    }
    RigScene s;
    s.h.Step();
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

// ---------------------------------------------------------------- stage light

struct LightScene {
    support::GameHarness h{support::ShippedAssets()};
    playertest::Player player = playertest::AddPlayer(h);
    GameObject* light = h.Create("Directional Light");
    game::PlayerLightController* follower = nullptr;
    const Quaternion start = Quaternion::Euler(50, -30, 0);
    LightScene() {
        light->transform().set_rotation(start);
        light->AddComponent<Light>();
        follower = player.root->AddComponent<game::PlayerLightController>();
        follower->isDelighed = 1;
        h.Step();
    }
    void Engage(bool on) { player.sensor->isDetected = on ? 1 : 0; }
    void TurnPlayer(float yaw) { player.root->transform().set_rotation(Quaternion::Euler(0, yaw, 0)); }
    Quaternion goalFor(float yaw) { return Quaternion::Euler(0, yaw, 0) * start; }
    float offGoal(float yaw) { return Quaternion::Angle(light->transform().rotation(), goalFor(yaw)); }
};

TEST(PlayerLightController, FollowsThePlayerInJumpsPastTheThresholdWhileEngaged) {
    LightScene s;
    s.Engage(true);
    s.TurnPlayer(8);  // within 10 degrees of the goal: the goal stays, the light with it
    s.h.Step(30);
    EXPECT_LT(Quaternion::Angle(s.light->transform().rotation(), s.start), 0.01f);
    s.TurnPlayer(25);  // past it: the goal jumps to the whole new angle and the light eases after it
    s.h.Step();
    const float first = s.offGoal(25);
    EXPECT_NEAR(first, 25 * (1 - 5.0f / 60), 0.5f);
    s.h.Step(90);
    EXPECT_LT(s.offGoal(25), 0.05f);
    s.TurnPlayer(30);  // 5 degrees on: the goal stays at 25
    s.h.Step(90);
    EXPECT_LT(s.offGoal(25), 0.05f);
}

TEST(PlayerLightController, SnapsBackWhenTheEngagementEndsAndStaysWhenTheStageStopsIt) {
    LightScene s;
    s.Engage(true);
    s.TurnPlayer(60);
    s.h.Step(90);
    ASSERT_LT(s.offGoal(60), 0.05f);
    s.follower->isDelighed = 0;  // the stage stops the following: the light stays turned
    s.Engage(false);
    s.h.Step(5);
    EXPECT_LT(s.offGoal(60), 0.05f);
    s.follower->isDelighed = 1;  // no engagement: back to the start in one frame
    s.h.Step();
    EXPECT_LT(Quaternion::Angle(s.light->transform().rotation(), s.start), 0.01f);
}

}  // namespace
