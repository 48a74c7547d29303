// The elevator, the bat, the train, the road and the fog switch.
#include <gtest/gtest.h>

#include <cmath>

#include "enemy/ragdoll/RagController.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/ui/Text.h"
#include "player/DetectionCube.h"
#include "player/FloatingJoystick.h"
#include "props/BatController.h"
#include "props/ElevatorController.h"
#include "props/RoadController.h"
#include "props/TrainController.h"
#include "props/fogController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;
using game::RagController;

struct ElevatorScene {
    support::GameHarness h;
    RagController* rider = Enemy("Rider");
    RagController* police = Enemy("Police");
    GameObject* door1 = h.Create("Door1");
    GameObject* door2 = h.Create("Door2");
    Text* text = h.Create("FloorText")->AddComponent<Text>();
    game::ElevatorController* elevator = nullptr;
    ElevatorScene() {
        GameObject* e = h.Create("Elevator");
        // Shakes that last for ever, so the brain's list counts every kick.
        e->AddComponent<ImpulseSource>()->duration = 1000;
        elevator = e->AddComponent<game::ElevatorController>();
        elevator->ragInElevator = rider->gameObject();
        elevator->police = police;
        elevator->floorText = text;
        elevator->door1 = door1;
        elevator->door2 = door2;
        elevator->targetPos = {-1, 0, 0};
        elevator->targetPos2 = {1, 0, 0};
        text->text = "1 F";
        police->isReaction = 1;
    }
    // Enemies that only hold their state: the elevator reads and calls them, nothing else runs.
    RagController* Enemy(const std::string& n) {
        auto* rag = h.Add<RagController>(n);
        rag->set_enabled(false);
        return rag;
    }
    int Kicks() { return h.engine().GetOrAddSystem<CameraBrain>().activeImpulses(); }
};

TEST(Elevator, ShakesOnceASecondUntilItsDoorsOpenAfterTheRiderDies) {
    ElevatorScene s;
    s.h.StepPhysics(1);
    EXPECT_EQ(s.Kicks(), 1);
    s.h.StepPhysics(49);
    EXPECT_EQ(s.Kicks(), 1);
    s.h.StepPhysics(1);  // step 51
    EXPECT_EQ(s.Kicks(), 2);
    s.h.StepPhysics(50);  // step 101
    EXPECT_EQ(s.Kicks(), 3);

    s.rider->isDead = 1;  // seen dead first on step 102
    s.h.StepPhysics(59);  // step 160 = 102 + 58
    EXPECT_EQ(s.elevator->isOpen, 0);
    EXPECT_EQ(s.text->text, "1 F");
    EXPECT_EQ(s.Kicks(), 4);  // step 151
    s.h.StepPhysics(1);  // step 161 = 102 + 59: the doors start
    EXPECT_EQ(s.elevator->isOpen, 1);
    EXPECT_EQ(s.text->text, "2 F");
    s.h.StepPhysics(59);  // step 220 = 102 + 118
    EXPECT_EQ(s.police->triggerReaction, 0);
    s.h.StepPhysics(1);  // 102 + 119
    EXPECT_EQ(s.police->triggerReaction, 1);
    EXPECT_EQ(s.Kicks(), 4);  // none after the doors opened (201 would have been one)
}

TEST(Elevator, DoorsSlideOpenOverThreeSecondsAndTheFloorBlinksTwelveSeconds) {
    ElevatorScene s;
    s.rider->isDead = 1;
    s.h.StepPhysics(60);
    ASSERT_EQ(s.elevator->isOpen, 1);
    s.h.StepSeconds(1.5);
    EXPECT_LT(s.door1->transform().localPosition().x, -0.1f);  // on its way
    EXPECT_GT(s.door1->transform().localPosition().x, -0.9f);
    EXPECT_FALSE(s.text->gameObject()->activeSelf());  // the first switch, after 1 s, is off
    s.h.StepSeconds(1.6);
    EXPECT_NEAR(s.door1->transform().localPosition().x, -1, 1e-4);
    EXPECT_NEAR(s.door2->transform().localPosition().x, 1, 1e-4);
    s.h.StepSeconds(9.5);  // 12.6 s in: the blink has ended on
    EXPECT_TRUE(s.text->gameObject()->activeSelf());
    s.h.StepSeconds(2);
    EXPECT_TRUE(s.text->gameObject()->activeSelf());
}

TEST(Elevator, WithoutARiderItKeepsShakingAndSaysWhy) {
    ElevatorScene s;
    s.elevator->ragInElevator = nullptr;
    s.h.StepPhysics(120);
    EXPECT_EQ(s.elevator->isOpen, 0);
    EXPECT_EQ(s.Kicks(), 3);
    EXPECT_EQ(s.h.log().Count("no rider"), 1);
}

TEST(Train, RunsAlongMinusZAndIsBackAtItsStartOnTheThreeHundredthStep) {
    support::GameHarness h;
    GameObject* t = h.Create("Train");
    t->transform().set_position({2, 0, 10});
    t->AddComponent<BoxCollider>();
    t->AddComponent<Rigidbody>()->isKinematic = true;
    t->AddComponent<game::TrainController>();
    h.StepPhysics(299);
    EXPECT_NEAR(t->transform().position().z, 10 - 299, 1e-3);
    EXPECT_NEAR(t->transform().position().x, 2, 1e-4);
    h.StepPhysics(1);
    EXPECT_NEAR(t->transform().position().z, 10, 1e-4);
    h.StepPhysics(10);  // and off again
    EXPECT_NEAR(t->transform().position().z, 0, 1e-3);
}

struct BatScene {
    support::GameHarness h;
    GameObject* holder = h.Create("BatHolder");
    GameObject* bat = h.Create("Bat", &holder->transform());
    game::DetectionCube* dc = nullptr;
    game::BatController* controller = nullptr;
    BatScene() {
        GameObject* cam = h.Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->AddComponent<Camera>();
        h.Create("FJ")->AddComponent<game::FloatingJoystick>();
        dc = h.Add<game::DetectionCube>("Sensor");
        dc->set_enabled(false);  // engagement is set by hand
        holder->transform().set_position({0, 1, 2});
        bat->AddComponent<BoxCollider>()->size = {0.1f, 0.8f, 0.1f};
        auto* rb = bat->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        controller = bat->AddComponent<game::BatController>();
        controller->dc = dc;
        h.StepPhysics(2);
    }
};

TEST(Bat, AHeldTouchPushesItForwardFromItsRestPointAndReleaseEasesItBack) {
    BatScene s;
    s.dc->isDetected = 1;
    s.h.Touch(0, TouchPhase::Began, 270, 480);  // the stick is centred: only the hold counts
    s.h.StepPhysics(5);
    EXPECT_EQ(s.bat->transform().parent(), nullptr);
    EXPECT_EQ(s.controller->isTouch, 1);
    const Vector3 p = s.bat->transform().position();
    EXPECT_NEAR(p.z, 2.75f, 1e-3);
    EXPECT_NEAR(p.y, 1, 1e-3);
    s.h.Touch(0, TouchPhase::Ended, 270, 480);
    s.h.StepSeconds(0.4);  // each step without input starts a new 0.1 s ease from where it is
    EXPECT_EQ(s.controller->isTouch, 0);
    EXPECT_NEAR(s.bat->transform().position().z, 2, 1e-3);
    s.dc->isDetected = 0;  // the engagement ends: back under its parent
    s.h.Step();
    EXPECT_EQ(s.bat->transform().parent(), &s.holder->transform());
    EXPECT_EQ(s.controller->isReset, 0);
}

// The stick's sideways axis swings the bat along the camera's flat right, its forward axis
// lifts it straight up, whatever the camera's pitch; a held touch pushes it 0.75 along the flat
// forward; a nudge of 0.1 or less leaves it at rest.
TEST(Bat, TheStickSwingsItAlongTheCamerasFlatRightAndStraightUp) {
    struct Case {
        float h, v;
        bool held;
        Vector3 offset;
    };
    // The camera looks along +x, pitched down: its flat right is -z.
    const Case cases[] = {
        {1, 0, false, {0, 0, -1}},         {0, 1, false, {0, 1, 0}},      {-0.6f, -0.8f, false, {0, -0.8f, 0.6f}},
        {0.06f, 0.07f, false, {0, 0, 0}}, {0, 0, true, {0.75f, 0, 0}}, {0, 1, true, {0.75f, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ", " + std::to_string(c.v) + (c.held ? " held" : ""));
        BatScene s;
        s.h.engine().Find("Main Camera")->transform().set_rotation(Quaternion::Euler(40, 90, 0));
        s.h.engine().Find("FJ")->GetComponent<game::FloatingJoystick>()->SetJoystickPosition(c.h, c.v);
        s.dc->isDetected = 1;
        if (c.held) s.h.Touch(0, TouchPhase::Began, 270, 480);
        s.h.StepPhysics(3);
        EXPECT_EQ(s.controller->isTouch, c.offset == Vector3::Zero() ? 0 : 1);
        const Vector3 moved = s.bat->transform().position() - Vector3(0, 1, 2);
        EXPECT_NEAR(moved.x, c.offset.x, 1e-3f);
        EXPECT_NEAR(moved.y, c.offset.y, 1e-3f);
        EXPECT_NEAR(moved.z, c.offset.z, 1e-3f);
    }
}

TEST(Bat, EachEngagementTakesANewRestPointWhereverTheBatIs) {
    BatScene s;
    s.dc->isDetected = 1;
    s.h.Step();
    s.dc->isDetected = 0;
    s.h.StepSeconds(0.2);  // the last ease home has run out
    s.holder->transform().set_position({3, 1, 2});
    s.h.StepPhysics(1);
    s.dc->isDetected = 1;
    // The physics step before the frame's update still eases towards the old rest point; the
    // frame then takes the new one.
    s.h.StepSeconds(0.3);
    EXPECT_NEAR(s.controller->iniPos.x, 3, 1e-4);
    EXPECT_NEAR(s.bat->transform().position().x, 3, 1e-3);
}

TEST(Road, ScrollsItsOwnMaterialOnceASecondOrTwiceForTheFastRoad) {
    for (int type : {0, 1, 7}) {
        support::GameHarness h;
        GameObject* road = h.Create("Road");
        road->AddComponent<MeshFilter>()->primitive = "Quad";
        auto* renderer = road->AddComponent<MeshRenderer>();
        auto shared = std::make_shared<Material>();
        renderer->sharedMaterials = {shared};
        road->AddComponent<game::RoadController>()->rType = type;
        const float perSecond = type == 1 ? 2.0f : 1.0f;
        for (int i = 0; i < 4; ++i) {
            h.StepPhysics(7);
            const double u = h.engine().time() * perSecond;
            EXPECT_NEAR(renderer->material()->mainTextureOffset.x, u - std::floor(u), 0.021 * perSecond) << type;
            EXPECT_EQ(renderer->material()->mainTextureOffset.y, 0);
        }
        EXPECT_EQ(shared->mainTextureOffset.x, 0) << "the shared material is left alone";
    }
}

TEST(Fog, TheSwitchTurnsTheScenesFogOn) {
    support::GameHarness h;
    RenderSettings::fog = false;
    h.Add<game::fogController>("Fog");
    h.Step();
    EXPECT_TRUE(RenderSettings::fog);
}

}  // namespace
