/*
 * Moves character controllers over floors, steps and slopes and against walls and loose bodies,
 * and checks where they end up and whether they count as grounded. Each step calls Move with a
 * small offset that includes the fall so far, then runs the physics for one step. Tests with
 * several cases build a new engine for each and repeat that loop by hand, so nothing is left over
 * from the case before.
 */
#include "PhysicsFixture.h"

namespace platform::testing {

class PhysicsCharacter : public PhysicsFixture {
protected:
    // Takes the place of the feet. The object's origin is the middle of the capsule, so with a
    // height of 2 it goes 1 higher; Feet takes the same 1 off again.
    CharacterController* Player(Vector3 feet) {
        GameObject* p = engine.CreateGameObject("Player");
        p->transform().set_position(feet + Vector3{0, 1, 0});
        auto* cc = p->AddComponent<CharacterController>();
        cc->radius = 0.4f;
        cc->height = 2;
        return cc;
    }
    // Moves like the player: gravity builds up while airborne, walking on top.
    void Walk(CharacterController* cc, Vector3 perStep, int steps) {
        // The fall speed lives for one call, so each Walk starts with none.
        float fall = 0;
        for (int i = 0; i < steps; ++i) {
            if (cc->isGrounded()) fall = 0;
            // Added after the reset too, so a standing controller is still moved down a little and
            // finds the floor again on each Move.
            fall -= 9.81f * engine.fixedDeltaTime();
            // Move takes a distance: perStep is used as it is, while the fall speed is first
            // multiplied by the step time.
            cc->Move(perStep + Vector3{0, fall * engine.fixedDeltaTime(), 0});
            Step();
        }
    }
    float Feet(CharacterController* cc) { return cc->transform().position().y - 1; }
};

TEST_F(PhysicsCharacter, LandsAndStandsGrounded) {
    Ground();
    auto* cc = Player({0, 1, 0});
    Walk(cc, {}, 60);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet(cc), 0, 0.03f);
}

TEST_F(PhysicsCharacter, SlidesAlongAWall) {
    Ground();
    Box("Wall", {0, 1, 2}, {10, 2, 1}, false);  // faces -z at z = 1.5
    auto* cc = Player({0, 0, 0});
    // Settles on the floor first, so the walk into the wall starts grounded.
    Walk(cc, {}, 5);
    Walk(cc, {0.1f, 0, 0.1f}, 30);  // diagonal into the wall
    Vector3 p = cc->transform().position();
    // The middle stops one radius before the wall, near z = 1.5 - 0.4 = 1.1. The two bounds allow
    // 2 cm too near and 5 cm too far.
    EXPECT_LT(p.z, 1.5f - 0.4f + 0.02f);
    EXPECT_GT(p.z, 1.5f - 0.4f - 0.05f);
    // Thirty steps of 0.1 could give 3 along x; losing more than half a unit would mean the wall
    // holds it back.
    EXPECT_GT(p.x, 2.5f);  // kept moving along it
}

TEST_F(PhysicsCharacter, ClimbsAStepBelowItsOffsetOnly) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    for (Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
        Engine e;
        GameObject* g = e.CreateGameObject("Ground");
        g->transform().set_position({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {40, 1, 40};
        GameObject* s = e.CreateGameObject("Step");
        // Raised by half its height, the step stands on the floor at y = 0. With a depth of 2
        // around z = 3 it reaches from 2 to 4.
        s->transform().set_position({0, c.stepHeight / 2, 3});
        s->AddComponent<BoxCollider>()->size = {10, c.stepHeight, 2};
        GameObject* p = e.CreateGameObject("Player");
        p->transform().set_position({0, 1, 0});
        auto* cc = p->AddComponent<CharacterController>();
        cc->radius = 0.4f;
        float fall = 0;
        for (int i = 0; i < 35; ++i) {  // ends on top of the 2 m deep step
            if (cc->isGrounded()) fall = 0;
            fall -= 9.81f * e.fixedDeltaTime();
            // 35 steps of 0.1 lead to z = 3.5 when nothing blocks the way.
            cc->Move({0, fall * e.fixedDeltaTime(), 0.1f});
            e.RunFrame(e.fixedDeltaTime());
        }
        float feet = p->transform().position().y - 1;
        if (c.climbs) {
            EXPECT_NEAR(feet, c.stepHeight, 0.03f);
            EXPECT_GT(p->transform().position().z, 2.5f);
        } else {
            EXPECT_NEAR(feet, 0, 0.03f);
            // Stopped at the front of the step, at z = 2, less the radius: about 1.6.
            EXPECT_LT(p->transform().position().z, 2.0f - 0.4f + 0.02f);
        }
        EXPECT_TRUE(cc->isGrounded()) << c.stepHeight;
    }
}

TEST_F(PhysicsCharacter, StandsOnAWalkableSlopeAndSlidesOffASteepOne) {
    struct Case {
        float degrees;
        bool stays;
    };
    for (Case c : {Case{30, true}, Case{60, false}}) {
        Engine e;
        GameObject* slope = e.CreateGameObject("Slope");
        // A turn about x tilts the slab along z, so a controller that slides goes that way and
        // down.
        slope->transform().set_rotation(Quaternion::Euler(c.degrees, 0, 0));
        slope->AddComponent<BoxCollider>()->size = {20, 0.2f, 20};
        GameObject* p = e.CreateGameObject("Player");
        p->transform().set_position({0, 2.5f, 0});
        auto* cc = p->AddComponent<CharacterController>();
        cc->radius = 0.4f;
        float fall = 0;
        Vector3 settled;
        for (int i = 0; i < 120; ++i) {
            if (cc->isGrounded()) fall = 0;
            fall -= 9.81f * e.fixedDeltaTime();
            cc->Move({0, fall * e.fixedDeltaTime(), 0});
            e.RunFrame(e.fixedDeltaTime());
            // The first 61 steps are for landing; the drift is measured over the 59 that follow.
            if (i == 60) settled = p->transform().position();
        }
        float drift = Vector3::Distance(settled, p->transform().position());
        if (c.stays) {
            EXPECT_TRUE(cc->isGrounded());
            EXPECT_LT(drift, 0.01f);
        } else {
            // Without being grounded the fall is not reset, so it grows from step to step and
            // carries the controller down the slope.
            EXPECT_FALSE(cc->isGrounded());
            EXPECT_GT(drift, 0.5f);
        }
    }
}

TEST_F(PhysicsCharacter, DisabledControllerDoesNotMove) {
    Ground();
    auto* cc = Player({0, 0, 0});
    cc->set_enabled(false);
    // A disabled controller reports no collision and stays put, and the same Move works once it is
    // enabled again.
    EXPECT_EQ(cc->Move({1, 0, 0}), CollidedNone);
    EXPECT_NEAR(cc->transform().position().x, 0, 1e-6f);
    cc->set_enabled(true);
    cc->Move({1, 0, 0});
    EXPECT_NEAR(cc->transform().position().x, 1, 1e-4f);
}

TEST_F(PhysicsCharacter, BlockedByDynamicBodiesWithoutPushingThemAndReportsTheContact) {
    Ground();
    GameObject* prop = Box("Prop", {0, 0.5f, 2});
    auto* rec = Record(prop);
    auto* cc = Player({0, 0, 0});
    Walk(cc, {}, 10);
    Walk(cc, {0, 0, 0.1f}, 30);
    // The controller pushes against the prop for many steps, and the prop must stay within a
    // centimetre of its place.
    EXPECT_NEAR(prop->transform().position().z, 2, 0.01f);
    EXPECT_LT(cc->transform().position().z, 1.5f - 0.4f + 0.02f);
    // Steady pressing is one contact, so there is a single enter.
    EXPECT_EQ(rec->count("enter:Player"), 1);
}

TEST_F(PhysicsCharacter, WallSwitchedToTriggerStopsBlockingOnTheNextMove) {
    Ground();
    GameObject* wall = Box("Wall", {0, 1, 2}, {10, 2, 1}, false);  // faces -z at z = 1.5
    auto* cc = Player({0, 0, 0});
    Walk(cc, {0, 0, 0.1f}, 20);  // pressed against the wall
    float blocked = cc->transform().position().z;
    wall->GetComponent<Collider>()->isTrigger = true;
    // No step runs between the switch and this Move, so Move itself must see the new flag. The
    // full 0.1 shows that nothing held it back.
    Walk(cc, {0, 0, 0.1f}, 1);
    EXPECT_NEAR(cc->transform().position().z, blocked + 0.1f, 1e-3f);
}

}  // namespace platform::testing
