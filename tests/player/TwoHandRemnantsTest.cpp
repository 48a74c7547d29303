// What remains of the two-hand control and of prop grabbing, switched by the flags: the grab
// pair's variants, the prop sensor and its link of both hands, a hand following the stick, and
// the hand bodies' brief life at the first run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "player/DetectionCube.h"
#include "player/DetectionObject.h"
#include "player/HandController.h"
#include "player/HandPhysicsController.h"
#include "player/PlayerController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

// The park (stage 1) carries the grab pair and its sensor.
struct ParkStage {
    ParkStage(const std::string& grab, const std::string& doubleHand, int level = 1) {
        h.prefs().SetInt("isSegmented", 1);
        h.prefs().SetInt("stageLevel", 1);
        h.prefs().SetInt("totalLevel", level);
        h.prefs().SetString("GrabObject", grab);
        h.prefs().SetString("DoubleHand", doubleHand);
        h.LoadScene("Boot");
        h.Step(3);
    }
    GameObject* part(const std::string& name) {
        auto* p = h.engine().Find("Stage/park/GrabProps/" + name);
        return p;
    }
    game::PlayerController& player() { return *h.engine().Find("Player")->GetComponent<game::PlayerController>(); }

    support::GameHarness h{support::ShippedAssets()};
};

TEST(GrabRemnants, TheFlagKeepsOneVariantAndTheSensorWithNew) {
    struct Case {
        const char* grab;
        bool old, fresh, sensor;
    };
    for (const Case& c : {Case{"New", false, true, true}, Case{"Default", true, false, false}, Case{"", true, true, true}}) {
        SCOPED_TRACE(c.grab);
        ParkStage s(c.grab, "Off");
        EXPECT_EQ(s.part("BallVariant0") != nullptr, c.old);
        EXPECT_EQ(s.part("BallVariant1") != nullptr, c.fresh);
        EXPECT_EQ(s.part("PropSensor") != nullptr, c.sensor);
    }
}

TEST(GrabRemnants, TwoHandModeLinksBothHandsIntoThePlayer) {
    struct Case {
        const char* doubleHand;
        int level;
        bool linked;
    };
    for (const Case& c : {Case{"On1", 1, true}, Case{"On2", 1, false}, Case{"On2", 2, true}, Case{"Off", 3, false}}) {
        SCOPED_TRACE(::testing::Message() << c.doubleHand << " " << c.level);
        ParkStage s("New", c.doubleHand, c.level);
        auto& pc = s.player();
        EXPECT_EQ(pc.rhc.get() != nullptr, c.linked);
        EXPECT_EQ(pc.lhc.get() != nullptr, c.linked);
        if (c.linked) EXPECT_EQ(pc.rhc->gameObject()->name(), "RightHand");
    }
}

TEST(GrabRemnants, SensorSwitchesAPropsOutlineOffOnlyUnderThePlayersFields) {
    struct Case {
        const char* playerMode;  // PlayerController.DoubleHand, a scene value
        int deadBuffer;
        bool off;
    };
    for (const Case& c : {Case{"", 99, false}, Case{"Off", 40, false}, Case{"Off", 41, true}, Case{"On1", 41, true}}) {
        SCOPED_TRACE(::testing::Message() << '"' << c.playerMode << "\" " << c.deadBuffer);
        ParkStage s("New", "On1");
        auto& pc = s.player();
        pc.DoubleHand = c.playerMode;
        pc.deadBuffer = c.deadBuffer;
        GameObject* ball = s.part("BallVariant1");
        ASSERT_NE(ball, nullptr);
        s.h.StepPhysics(3);
        EXPECT_EQ(!ball->GetComponent<Outline>()->enabled(), c.off);
        if (std::string(c.playerMode) == "On1") {
            auto* right = s.h.engine().Find("RightHand")->GetComponent<game::HandController>();
            auto* left = s.h.engine().Find("LeftHand")->GetComponent<game::HandController>();
            EXPECT_TRUE((right->holdingProps.get() == ball) != (left->holdingProps.get() == ball));
            EXPECT_TRUE(s.h.log().Contains("Props DetectedBallVariant1"));
        }
    }
}

TEST(HandRemnants, HandAimsAtItsBaseShiftedByTheStick) {
    ParkStage s("New", "Off");
    GameObject* right = s.h.engine().Find("RightHand");
    ASSERT_NE(right, nullptr);
    auto* hand = right->GetComponent<game::HandController>();
    const Vector3 base = hand->basePos;
    EXPECT_EQ(base, right->transform().localPosition());
    // Without a press the base stays where the hand first stood: the target is that point.
    EXPECT_LT(Vector3::Distance(hand->targetWorld, right->transform().parent()->TransformPoint(base)), 1e-4f);

    // Up on the joystick lifts the target (y is straight up), one frame's worth.
    s.h.Touch(0, TouchPhase::Began, 270, 200);
    s.h.Step();
    s.h.Touch(0, TouchPhase::Moved, 270, 300);
    s.h.Step();
    const Vector3 local = right->transform().parent()->InverseTransformPoint(hand->targetWorld);
    EXPECT_GT(local.y - hand->basePos.y, 0.1f);
    EXPECT_EQ(hand->isTouch, 1);
    EXPECT_GT(hand->movementInput.y, 0.05f);
    s.h.Touch(0, TouchPhase::Ended, 270, 300);
    s.h.Step();
    EXPECT_EQ(hand->isTouch, 0);
}

TEST(HandRemnants, LiveBodiesLastOnlyUntilTheFirstStep) {
    ParkStage s("New", "Off");
    auto* physics = s.h.engine().Find("TwoHands")->GetComponent<game::HandPhysicsController>();
    ASSERT_EQ(physics->rigidbodies.size(), 2u);
    EXPECT_TRUE(s.h.log().Contains("ActivateX"));  // "Soft" hands at a time scale of 1
    EXPECT_EQ(physics->isActivated, 0);
    for (auto& rb : physics->rigidbodies) EXPECT_TRUE(rb->isKinematic);
}

}  // namespace
