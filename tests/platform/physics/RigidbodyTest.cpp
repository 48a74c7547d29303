/*
 * Checks how rigid bodies take forces, moves, constraints and changes to their objects, and what
 * comes back in transforms and velocities. Scenes come from the shared fixture, or from a separate
 * engine where cases or runs must not affect each other. The usual course is to set fields or
 * queue a force or move, step, and compare with a value worked out from the step length or the
 * shape's size. Several tests cover the sync between objects and Bullet from both sides: real
 * changes have to arrive, and writes that change nothing must not disturb a resting body.
 */
#include <btBulletDynamicsCommon.h>

#include <cstring>

#include "PhysicsFixture.h"

namespace platform::testing {

using PhysicsBody = PhysicsFixture;

TEST_F(PhysicsBody, DroppedBoxFallsAndRestsOnTheGround) {
    Ground();
    GameObject* box = Box("Box", {0, 2, 0});
    Step(100);
    // The unit box rests with its centre half its height above the ground's top at y = 0.
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(Body(box)->velocity().magnitude(), 0.05f);
}

struct ModeCase {
    ForceMode mode;
    float lightDv, heavyDv;  // velocity change after one step for 1 kg and 4 kg, value 2
};

TEST_F(PhysicsBody, ForceModesChangeVelocityAsTheirMassRuleSays) {
    float dt = engine.fixedDeltaTime();
    // Force and Impulse are divided by the mass and the other two are not; Force and Acceleration
    // are also scaled by the step. With value 2 and 4 kg, Force gives 2 / 4 * dt = 0.5 * dt and
    // Impulse gives 0.5.
    const ModeCase cases[] = {
        {ForceMode::Force, 2 * dt, 0.5f * dt},
        {ForceMode::Acceleration, 2 * dt, 2 * dt},
        {ForceMode::Impulse, 2, 0.5f},
        {ForceMode::VelocityChange, 2, 2},
    };
    for (const ModeCase& c : cases) {
        // Each mode starts with bodies at rest in a new engine, so the expected change is also the
        // expected velocity.
        Engine fresh;
        GameObject* light = fresh.CreateGameObject("Light");
        light->AddComponent<BoxCollider>();
        auto* lb = light->AddComponent<Rigidbody>();
        lb->useGravity = false;
        GameObject* heavy = fresh.CreateGameObject("Heavy");
        heavy->transform().set_position({5, 0, 0});
        heavy->AddComponent<BoxCollider>();
        auto* hb = heavy->AddComponent<Rigidbody>();
        hb->mass = 4;
        hb->useGravity = false;
        lb->AddForce({2, 0, 0}, c.mode);
        hb->AddForce({2, 0, 0}, c.mode);
        fresh.RunFrame(dt);
        EXPECT_NEAR(lb->velocity().x, c.lightDv, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(hb->velocity().x, c.heavyDv, 1e-4f) << static_cast<int>(c.mode);
        // A force lasts exactly one step.
        fresh.RunFrame(dt);
        // Velocity must be the same after a second step with no new call. A force left in the
        // accumulator would double the change for Force and Acceleration.
        EXPECT_NEAR(lb->velocity().x, c.lightDv, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(PhysicsBody, VelocitySetAfterAForceStillGainsTheForce) {
    GameObject* box = Box("Box", {0, 10, 0});
    Body(box)->AddForce({0, 0, 10}, ForceMode::Acceleration);
    // Setting the velocity after the force replaces what the body had but must not drop the
    // pending force: z ends at 1 + 10 * dt. Gravity acts in the same step, which gives the y
    // value.
    Body(box)->set_velocity({0, 0, 1});
    Step();
    EXPECT_NEAR(Body(box)->velocity().z, 1 + 10 * engine.fixedDeltaTime(), 1e-4f);
    EXPECT_NEAR(Body(box)->velocity().y, -9.81f * engine.fixedDeltaTime(), 1e-4f);
}

TEST_F(PhysicsBody, ImpulseOffCentreSpinsAsTheInertiaSays) {
    GameObject* box = Box("Box", {0, 10, 0}, {1, 1, 1}, true, 2);
    Rigidbody* rb = Body(box);
    rb->useGravity = false;
    // J = (0, 0, 1) at 0.5 to the right: w = I^-1 (r x J) = (0, -0.5, 0) / (1/3).
    rb->AddForceAtPosition({0, 0, 1}, {0.5f, 10, 0}, ForceMode::Impulse);
    // A solid box has m * (h * h + d * d) / 12 about an axis; with mass 2 and unit sides that is 2
    // * 2 / 12 = 1/3.
    ExpectNear(rb->inertiaTensor(), Vector3{2.0f / 6, 2.0f / 6, 2.0f / 6}, 1e-4f);
    // No step has run: an impulse must show in the velocity as soon as it is applied. The linear
    // part is 1 / 2 = 0.5, and the spin is -0.5 / (1/3) = -1.5 about y.
    ExpectNear(rb->velocity(), {0, 0, 0.5f}, 1e-5f);
    ExpectNear(rb->angularVelocity(), {0, -1.5f, 0}, 1e-4f);
}

TEST_F(PhysicsBody, KinematicBodiesIgnoreForcesAndGravity) {
    GameObject* box = Box("Box", {0, 5, 0});
    Body(box)->isKinematic = true;
    // Both calls come before the first step, so the kinematic flag must already count although the
    // body has not been simulated yet.
    Body(box)->AddForce({0, 100, 0}, ForceMode::Impulse);
    Body(box)->AddTorque({0, 100, 0}, ForceMode::Acceleration);
    Step(10);
    ExpectNear(box->transform().position(), {0, 5, 0}, 1e-6f);
}

TEST_F(PhysicsBody, AngularSpeedIsCapped) {
    GameObject* box = Box("Box", {0, 5, 0});
    Body(box)->useGravity = false;
    // Uncapped, one step would add 20000 * dt radians per second, which at ordinary step lengths
    // is far beyond the cap. The result should therefore equal maxAngularVelocity.
    Body(box)->AddTorque({0, 20000, 0}, ForceMode::Acceleration);
    Step();
    EXPECT_NEAR(Body(box)->angularVelocity().magnitude(), Body(box)->maxAngularVelocity, 1e-3f);
}

// Sets the kinematic flag on every physics step, as the ragdoll loop does.
class KinematicForcer : public Component {
public:
    // Stays false in the test below, so each FixedUpdate writes the value that the body already
    // has.
    bool value = false;
    void FixedUpdate() override { GetComponent<Rigidbody>()->isKinematic = value; }
};

TEST_F(PhysicsBody, RepeatedKinematicSwitchWithoutChangeLeavesTheBodyAlone) {
    Ground();
    // The box starts 0.1 above its resting height, so it lands once and has most of the 200 steps
    // to fall asleep.
    GameObject* box = Box("Box", {0, 0.6f, 0});
    auto* rec = Record(box);
    box->AddComponent<KinematicForcer>();
    Step(200);
    // Touching Bullet on each call would wake it and restart its ground contact.
    EXPECT_TRUE(Body(box)->IsSleeping());
    // An exit or a second enter in the summary would mean that the contact was broken and made
    // again by the repeated flag writes.
    EXPECT_EQ(rec->summary(), "enter:Ground stay:Ground");
}

TEST_F(PhysicsBody, HitStopKeepsTheVelocityForWhenItEnds) {
    GameObject* box = Box("Box", {0, 10, 0});
    Rigidbody* rb = Body(box);
    rb->useGravity = false;
    rb->set_velocity({3, 0, 0});
    Step();
    rb->isKinematic = true;
    Step(5);
    // Taken some steps after the switch, so the comparison covers a stretch in which the body is
    // frozen throughout.
    float frozenAt = box->transform().position().x;
    Step(5);
    EXPECT_FLOAT_EQ(box->transform().position().x, frozenAt);
    rb->isKinematic = false;
    Step();
    // No force acts on the box, so a speed of 3 after the release can only be the one it had
    // before it was made kinematic.
    EXPECT_NEAR(rb->velocity().x, 3, 1e-4f);
    EXPECT_GT(box->transform().position().x, frozenAt);
}

TEST_F(PhysicsBody, KinematicMoveTargetPushesDynamicBodies) {
    Ground();
    GameObject* pusher = Box("Pusher", {-2, 0.5f, 0});
    Body(pusher)->isKinematic = true;
    GameObject* crate = Box("Crate", {0, 0.5f, 0});
    Step(5);
    for (int i = 1; i <= 50; ++i) {
        // The target is an absolute position 0.05 further on at each step. The unit boxes meet
        // when the pusher's centre reaches -1, at i = 20, and the last target is -2 + 2.5 = 0.5.
        Body(pusher)->MovePosition({-2 + i * 0.05f, 0.5f, 0});
        Step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-4f);
    // With the pusher at 0.5 its front face is at 1.0, so the crate's centre should be near 1.5;
    // the bound leaves 0.1 for contact softness.
    EXPECT_GT(crate->transform().position().x, 1.4f);
}

TEST_F(PhysicsBody, DynamicMovePositionTeleportsKeepingVelocity) {
    GameObject* box = Box("Box", {0, 10, 0});
    Rigidbody* rb = Body(box);
    rb->useGravity = false;
    rb->set_velocity({0, 0, 2});
    // On a dynamic body the move is a jump made in the next step, and the body's own velocity then
    // still applies: x becomes 5 while z advances by 2 * dt.
    rb->MovePosition({5, 10, 0});
    EXPECT_NEAR(box->transform().position().x, 0, 1e-6f);  // not before the step
    Step();
    EXPECT_NEAR(box->transform().position().x, 5, 1e-4f);
    EXPECT_NEAR(box->transform().position().z, 2 * engine.fixedDeltaTime(), 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 2, 1e-5f);
}

TEST_F(PhysicsBody, RotationMovesTurnOnlyAboutTheAxesTheConstraintsLeaveFree) {
    using C = RigidbodyConstraints;
    struct Case {
        const char* name;
        C constraints;
        // from is the starting pose, to is the requested one, and want is what remains once the
        // turn about frozen axes is taken out.
        Vector3 from, to, want;  // Euler angles
    };
    const Case cases[] = {
        {"free", C::None, {0, 0, 0}, {30, 90, 10}, {30, 90, 10}},
        {"upright, a turn about y", C::FreezeRotationX | C::FreezeRotationZ, {0, 45, 0}, {0, 120, 0}, {0, 120, 0}},
        {"upright, a pitch", C::FreezeRotationX | C::FreezeRotationZ, {0, 45, 0}, {30, 45, 0}, {0, 45, 0}},
        {"upright, a roll", C::FreezeRotationX | C::FreezeRotationZ, {0, 0, 0}, {0, 0, 40}, {0, 0, 0}},
        {"all frozen", C::FreezeRotation, {0, 10, 0}, {20, 90, 5}, {0, 10, 0}},
        {"y frozen, a pitch", C::FreezeRotationY, {0, 0, 0}, {30, 0, 0}, {30, 0, 0}},
        {"y frozen, a turn about y", C::FreezeRotationY, {0, 0, 0}, {0, 60, 0}, {0, 0, 0}},
    };
    std::vector<Rigidbody*> bodies;
    float x = 0;
    for (const Case& c : cases) {
        // x grows by 3 before it is used, so the unit boxes stand at 3, 6, 9 and so on without
        // touching.
        GameObject* box = Box(c.name, {x += 3, 10, 0});
        box->transform().set_rotation(Quaternion::Euler(c.from));
        bodies.push_back(Body(box));
        bodies.back()->useGravity = false;
        bodies.back()->constraints = c.constraints;
    }
    // The starting rotations and constraints are in force after this step, so the moves below are
    // judged against them.
    Step();
    // bodies was filled in the order of cases, so one index serves both.
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->MoveRotation(Quaternion::Euler(cases[i].to));
    Step();
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_LT(Quaternion::Angle(bodies[i]->transform().rotation(), Quaternion::Euler(cases[i].want)), 0.01f)
            << cases[i].name;
    // A look that turns and pitches at once: an upright body takes the turn and stays upright.
    GameObject* box = Box("Box", {0, 10, 0});
    Body(box)->useGravity = false;
    Body(box)->constraints = C::FreezeRotationX | C::FreezeRotationZ;
    Step();
    // This direction is a 45 degree turn about y combined with a downward pitch. The pitch has to
    // be dropped, which the angle between the body's up and the world's up checks.
    Body(box)->MoveRotation(Quaternion::LookRotation(Vector3(1, -0.5f, 1)));
    Step();
    const Vector3 up = box->transform().rotation() * Vector3::Up();
    EXPECT_LT(Vector3::Angle(up, Vector3::Up()), 0.05f);
    const Vector3 forward = box->transform().rotation() * Vector3::Forward();
    // A full 45 degree turn gives a level forward of about (0.71, 0, 0.71). The bound makes sure
    // that the turn was taken, since a body that ignored the move would also be upright.
    EXPECT_GT(forward.x, 0.5f);
}

TEST_F(PhysicsBody, MoveWinsOverATransformWriteOfTheSameStep) {
    GameObject* box = Box("Box", {0, 10, 0});
    Body(box)->useGravity = false;
    Body(box)->MovePosition({1, 10, 0});
    // The write comes after the move request, so winning is not a matter of which call was last:
    // the queued move is applied on top of the transform's new place.
    box->transform().set_position({-1, 10, 0});
    Step();
    EXPECT_NEAR(box->transform().position().x, 1, 1e-4f);
}

TEST_F(PhysicsBody, TransformWriteTeleportsBodiesBelowKeepingVelocity) {
    GameObject* root = engine.CreateGameObject("Root");
    GameObject* a = Box("A", {0, 10, 0}, {1, 1, 1}, true, 1, &root->transform());
    GameObject* b = Box("B", {3, 10, 0}, {1, 1, 1}, true, 1, &a->transform());
    // Without gravity the sideways velocity is the only motion, so the expected positions are
    // exact sums.
    Body(a)->useGravity = Body(b)->useGravity = false;
    Body(a)->set_velocity({1, 0, 0});
    Body(b)->set_velocity({1, 0, 0});
    Step();
    // The root moves up by 20, and both bodies have to follow from 10 to 30 although their
    // simulated poses know nothing of the root.
    root->transform().set_position({0, 20, 0});
    Step();
    float dt = engine.fixedDeltaTime();
    ExpectNear(a->transform().position(), {2 * dt, 30, 0}, 1e-3f);
    // B is nested under A and both drift at 1. The expected drift of 2 * dt, the same as A's,
    // shows that A's motion is not added to B a second time through the hierarchy.
    ExpectNear(b->transform().position(), {3 + 2 * dt, 30, 0}, 1e-3f);
    EXPECT_NEAR(Body(b)->velocity().x, 1, 1e-5f);
}

TEST_F(PhysicsBody, RewritingARootWhereItIsLeavesTheBodiesBelowAsleepAndWhereTheyAre) {
    // A root that follows something standing still is written its own place every step: the parts
    // below must keep Bullet's poses bit for bit, not be placed again from their objects (off by
    // rounding under a scaled root far from the origin) and woken by it.
    GameObject* root = engine.CreateGameObject("Root");
    root->transform().set_position({152.3456f, 20.789f, -137.654f});
    root->transform().set_rotation(Quaternion::Euler(0, 37, 0));
    root->transform().set_localScale({1.13f, 1.13f, 1.13f});
    GameObject* a = Box("A", {152.9f, 21.3f, -137.1f}, {0.3f, 0.4f, 0.2f}, true, 1, &root->transform());
    GameObject* b = Box("B", {153.2f, 21.9f, -137.3f}, {0.2f, 0.3f, 0.2f}, true, 1, &a->transform());
    b->transform().set_rotation(Quaternion::Euler(20, 50, 10));
    Body(a)->useGravity = Body(b)->useGravity = false;
    Step(150);
    // The rest of the test depends on both bodies being asleep; an awake body could change its
    // pose for other reasons.
    ASSERT_TRUE(Body(a)->IsSleeping() && Body(b)->IsSleeping());
    const btTransform before = Body(b)->body()->getWorldTransform();
    for (int i = 0; i < 50; ++i) {
        // Three ways of writing an unchanged place: the root's position, its position with
        // rotation, and the local position of a body that has another body below it.
        root->transform().set_position(root->transform().position());
        root->transform().SetPositionAndRotation(root->transform().position(), root->transform().rotation());
        a->transform().set_localPosition(a->transform().localPosition());
        Step();
    }
    const btTransform after = Body(b)->body()->getWorldTransform();
    // A byte comparison allows no rounding at all, which a tolerance on positions would let
    // through.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_TRUE(Body(a)->IsSleeping());
    EXPECT_TRUE(Body(b)->IsSleeping());
}

TEST_F(PhysicsBody, RunTimeScaleReachesTheShape) {
    Ground();
    GameObject* ball = Ball("Ball", {0, 3, 0}, 0.5f);
    // The radius becomes 0.5 * 2 = 1, so the ball comes to rest with its centre at 1.0 and not at
    // 0.5.
    ball->transform().set_localScale({2, 1, 1});  // spheres scale uniformly by the largest axis
    Step(150);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);
}

TEST_F(PhysicsBody, ChildCollidersJoinTheBodyAndAreNamedInContacts) {
    Ground();
    GameObject* body = engine.CreateGameObject("Body");
    body->transform().set_position({0, 3, 0});
    body->AddComponent<Rigidbody>();
    // The foot is placed in world space, 1 below the body's pivot at y = 3. The body has no
    // collider of its own, so the foot is what lands.
    GameObject* foot = Box("Foot", {0, 2, 0}, {4, 0.5f, 4}, false, 1, &body->transform());
    GameObject* ground = engine.Find("Ground");
    auto* rec = Record(ground);
    Step(100);
    // The body's pivot stays where it was put relative to its foot.
    EXPECT_NEAR(body->transform().position().y, 1.25f, 0.03f);
    ASSERT_FALSE(rec->collisions.empty());
    // The ground's recorder sees the child's collider as the thing that touched, while gameObject
    // and rigidbody name the parent that owns the body.
    EXPECT_EQ(rec->collisions.front().collider, foot->GetComponent<Collider>());
    EXPECT_EQ(rec->collisions.front().gameObject, body);
    EXPECT_EQ(rec->collisions.front().rigidbody, Body(body));
}

TEST_F(PhysicsBody, BodyAddedAtRunTimeTakesOverItsColliders) {
    Ground();
    GameObject* acc = Box("Accessory", {0, 3, 0}, {0.2f, 0.2f, 0.2f}, false);
    Step(10);
    // Without a body the box is static and has to hang at its height; this is the state from which
    // the collider is later taken over.
    EXPECT_NEAR(acc->transform().position().y, 3, 1e-6f);
    acc->AddComponent<Rigidbody>();
    Step(100);
    // Half of its 0.2 height. Had the static shape stayed behind, the box would not have come down
    // cleanly to this height.
    EXPECT_NEAR(acc->transform().position().y, 0.1f, 0.03f);
}

TEST_F(PhysicsBody, IdenticalRunsGiveIdenticalPoses) {
    // Builds and runs the whole scene in an engine of its own, so the two calls share no
    // simulation state.
    auto run = [] {
        Engine e;
        GameObject* g = e.CreateGameObject("Ground");
        g->transform().set_position({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {40, 1, 40};
        std::vector<GameObject*> boxes;
        for (int i = 0; i < 8; ++i) {
            GameObject* b = e.CreateGameObject("B");
            // Small offsets and tilts that vary with i make the boxes strike each other off
            // centre, so the outcome depends on many contacts and their order.
            b->transform().set_position({0.3f * (i % 3), 1 + 1.1f * i, 0.2f * (i % 2)});
            b->transform().set_rotation(Quaternion::Euler(10.0f * i, 20.0f * i, 0));
            b->AddComponent<BoxCollider>();
            b->AddComponent<Rigidbody>();
            boxes.push_back(b);
        }
        for (int i = 0; i < 150; ++i) e.RunFrame(e.fixedDeltaTime());
        std::vector<float> out;
        for (GameObject* b : boxes) {
            Vector3 p = b->transform().position();
            Quaternion q = b->transform().rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    // Vector equality compares the floats exactly: a difference in the last digit of one pose
    // fails the test.
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsBody, WritesBetweenAChildColliderAndItsBodyMoveItsShapeInTheCompound) {
    // Root > Body (rigid body, no gravity) > Mid > Foot (a 0.5 box at x = 1). A ray down at x = 2
    // misses the foot until a write puts it there; bodies moving as a whole skip that work.
    struct Case {
        const char* name;
        void (*write)(Transform& root, Transform& mid, Transform& foot);
        float top;  // where the ray meets the foot's top after the write
    };
    // In the first two rows the foot ends at x = 2 with its top at 5 + 0.25. In the third the
    // doubled root puts the body at y = 10, the foot at x = 2 and its half-height at 0.5, hence
    // 10.5.
    const Case cases[] = {
        {"foot", [](Transform&, Transform&, Transform& foot) { foot.set_localPosition({2, 0, 0}); }, 5.25f},
        {"between", [](Transform&, Transform& mid, Transform&) { mid.set_localPosition({1, 0, 0}); }, 5.25f},
        {"scale above the body", [](Transform& root, Transform&, Transform&) { root.set_localScale({2, 2, 2}); }, 10.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        GameObject* root = e.CreateGameObject("Root");
        GameObject* body = e.CreateGameObject("Body", &root->transform());
        body->transform().set_localPosition({0, 5, 0});
        body->AddComponent<Rigidbody>()->useGravity = false;
        GameObject* mid = e.CreateGameObject("Mid", &body->transform());
        GameObject* foot = e.CreateGameObject("Foot", &mid->transform());
        foot->transform().set_localPosition({1, 0, 0});
        foot->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        for (int i = 0; i < 5; ++i) e.RunFrame(e.fixedDeltaTime());
        RaycastHit hit;
        // The foot spans x from 0.75 to 1.25 at first, so a hit after the write is due to the
        // write. The five frames before let the compound settle into its unchanged state.
        EXPECT_FALSE(Physics::Raycast({2, 20, 0}, Vector3::Down(), hit));
        c.write(root->transform(), mid->transform(), foot->transform());
        // A miss ends this case without stopping the others, and it keeps the checks below from
        // reading a hit that was not filled in.
        if (!Physics::Raycast({2, 20, 0}, Vector3::Down(), hit)) {
            ADD_FAILURE() << "the ray misses the foot";
            continue;
        }
        EXPECT_EQ(hit.collider, foot->GetComponent<Collider>());
        EXPECT_NEAR(hit.point.y, c.top, 0.02f);  // the box margin rounds it a little
    }
}

TEST_F(PhysicsBody, FieldWritesAfterQuietStepsReachBullet) {
    // Syncs pass over objects whose fields match what Bullet has: each plain field write must still get there.
    // A crate at x = 5 drops on a 40 m ground; after two steps one field changes.
    struct Case {
        const char* name;
        void (*write)(GameObject& crate, GameObject& ground);
        // False covers two outcomes: resting on the ground, or hanging in the air for the
        // kinematic row.
        bool fallsThrough;
    };
    // In the last row the ground shrinks to x from -0.5 to 0.5, so the crate at x = 5 has nothing
    // below it. The ground trigger row leaves the shape in place but takes away its contact
    // response.
    const Case cases[] = {
        {"nothing", [](GameObject&, GameObject&) {}, false},
        {"kinematic", [](GameObject& c, GameObject&) { c.GetComponent<Rigidbody>()->isKinematic = true; }, false},
        {"layer", [](GameObject& c, GameObject&) { c.set_layer(8); }, true},
        {"ground trigger", [](GameObject&, GameObject& g) { g.GetComponent<BoxCollider>()->isTrigger = true; }, true},
        {"ground size", [](GameObject&, GameObject& g) { g.GetComponent<BoxCollider>()->size = {1, 1, 1}; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        // Layer 0 is where the ground stays, so moving the crate to layer 8 is enough to let it
        // fall through.
        PhysicsWorld::Of(e).IgnoreLayerCollision(8, 0);
        GameObject* ground = e.CreateGameObject("Ground");
        ground->transform().set_position({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {40, 1, 40};
        GameObject* crate = e.CreateGameObject("Crate");
        crate->transform().set_position({5, 2, 0});
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>();
        // Two frames bring both objects into Bullet while the crate is still in the air, so the
        // field changes before it lands.
        for (int i = 0; i < 2; ++i) e.RunFrame(e.fixedDeltaTime());
        // The height at the moment of the write; a crate made kinematic has to stay there.
        const float y = crate->transform().position().y;
        c.write(*crate, *ground);
        for (int i = 0; i < 100; ++i) e.RunFrame(e.fixedDeltaTime());
        const float end = crate->transform().position().y;
        // The ground's underside is at -1, so a centre below that has passed right through. The
        // resting case expects half the crate's height, 0.5.
        if (c.fallsThrough) EXPECT_LT(end, -1.0f);
        else if (std::string(c.name) == "kinematic") EXPECT_NEAR(end, y, 1e-4f);
        else EXPECT_NEAR(end, 0.5f, 0.05f);
    }
}

}  // namespace platform::testing

