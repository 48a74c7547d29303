// The part sensors: which fist contacts count, the knock-back, the hit-stop's timing, the part's
// own cooldown and the ragdoll's damage window, the lethal throw and the accessory drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HitTestRig.h"

namespace enemytest {

using namespace platform;

namespace {

// Each test builds its own harness and rig, passes a hand-made contact to one part's sensor, then
// reads body velocities, ragdoll flags, hit points and log counts. The sensor runs inside the
// call, so its immediate effects are read before any step, while the freeze, damage and release
// that follow need frames. Three counters and flags tie the groups together: hitBuffer belongs to
// one part, while damageBuffer and isMoveTo belong to the whole ragdoll. The kinematic fist test
// differs by moving real colliders, so the physics itself reports the contact.
constexpr float kFineFrame = 0.004f;  // short frames, so each wait is seen to within 4 ms
// Absorbs rounding when gaps between clock readings are compared with float waits.
constexpr float kEps = 1e-4f;

}  // namespace

// ---------------------------------------------------------------- the contact gate

struct GateCase {
    const char* name;
    const char* tag;
    bool punching;
    int isDead;
    int damageBuffer;
    // 1 means the contact started the cooldown, 0 that it was turned away before that. The rows
    // thus fix the order of the checks: a wrong tag or a running damage window leaves 0, while a
    // fist that isn't punching or a dead enemy still leaves 1.
    int hitBufferAfter;  // the part's cooldown right after the contact
    bool reacts;         // knock-back, hit-stop and a hit point lost
};

class HitGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(HitGate, OnlyAPunchingFistOnALiveReadyEnemyHits) {
    const GateCase& c = GetParam();
    support::GameHarness h;
    HitTestRig t(h);
    t.hand->set_tag(c.tag);
    t.rig.rag->isDead = c.isDead;
    t.rig.rag->damageBuffer = c.damageBuffer;
    Rigidbody* body = t.rig.part("body");
    // The rig has already run ten physics steps, so the part may be moving; only the change in
    // velocity counts.
    const Vector3 before = body->velocity();

    t.Punch("body", c.punching);

    EXPECT_EQ(t.sensor("body")->hitBuffer, c.hitBufferAfter);
    EXPECT_EQ(t.rig.rag->isMoveTo, c.reacts ? 1 : 0);
    // A counted hit on this part changes its speed by about 200, so a threshold of 1 clearly
    // separates a knock-back from none.
    EXPECT_EQ(Vector3::Distance(body->velocity(), before) > 1, c.reacts);
    // The condition is always false, so all 30 frames run and the return value means nothing. The
    // hit point goes only after the waits, so checking HP earlier would miss it.
    t.StepUntil([&] { return false; }, 30);  // the whole reaction
    EXPECT_EQ(t.pamas->HP, c.reacts ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Hit, HitGate,
    ::testing::Values(GateCase{"punching", "Fist", true, 0, 0, 1, true},
                      GateCase{"fistNotPunching", "Fist", false, 0, 0, 1, false},
                      GateCase{"notTheFist", "Untagged", true, 0, 0, 0, false},
                      GateCase{"deadEnemy", "Fist", true, 1, 0, 1, false},
                      GateCase{"damageWindowRunning", "Fist", true, 0, 5, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Real contacts: a kinematic fist driven into a part hits it, but not while the ragdoll is frozen
// kinematic (the physics reports no kinematic-kinematic contact).
class HitContact : public ::testing::TestWithParam<bool> {};

TEST_P(HitContact, KinematicFistReachesOnlyAPhysicalPart) {
    const bool frozen = GetParam();
    support::GameHarness h;
    HitTestRig t(h);
    Rigidbody* body = t.rig.part("body");
    // With radius 0.1 here and a fist box of half-width 0.1, the two shapes meet when their
    // centres are about 0.2 apart.
    body->gameObject()->AddComponent<SphereCollider>()->radius = 0.1f;
    t.fistCollider->size = Vector3(0.2f, 0.2f, 0.2f);
    if (frozen) t.rig.rag->ForceFreeze();
    h.StepPhysics(1);

    t.fist->isPunching = true;
    // Starts clear of the part, so the approach below produces a fresh contact rather than
    // beginning in overlap.
    t.fistBody->set_position(body->position() + Vector3(0, 0, -0.6f));
    h.StepPhysics(1);
    for (int i = 0; i < 5; ++i) {
        // The offsets run -0.4, -0.3, -0.2, -0.1 and 0, taken from the part's current position so
        // that the fist follows it if it moves.
        t.fistBody->MovePosition(body->position() + Vector3(0, 0, -0.1f * static_cast<float>(4 - i)));
        h.StepPhysics(1);
    }

    EXPECT_EQ(h.log().Contains("HitDetectionController OnCollisionEnter body hand Fist"), !frozen);
    // This log entry marks a contact that got past the cooldown, so one is expected even though
    // the fist stays in the part for several steps.
    EXPECT_EQ(h.log().Count("HitDetectionControllerX"), frozen ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Hit, HitContact, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "frozen" : "physical"); });

// ---------------------------------------------------------------- knock-back

struct KnockCase {
    const char* name;
    const char* part;
    int hp;
    float stageScale;
    // The rows work out as 100 for the head or 200 for the other parts, times 1.5 when hp is 1,
    // times the stage scale. A lethal trunk gives 200 x 1.5 = 300, a doubled stage 200 x 2 = 400.
    // The foot row with hp 2 shows that only the last point brings the 1.5.
    float expectedZ;  // fist forward (+z) x k x m x S, on a part of mass 1
};

class HitKnockBack : public ::testing::TestWithParam<KnockCase> {};

TEST_P(HitKnockBack, ImpulseAtTheContactScalesWithPartLethalityAndSize) {
    const KnockCase& c = GetParam();
    support::GameHarness h;
    HitTestRig t(h, {c.hp, c.stageScale});
    Rigidbody* part = t.rig.part(c.part);
    const Vector3 before = part->velocity();
    t.Punch(c.part);
    // No step runs between the two readings, so drive and gravity can't add to the difference.
    const Vector3 dv = part->velocity() - before;
    EXPECT_NEAR(dv.z, c.expectedZ, 1e-2f);
    EXPECT_NEAR(dv.x, 0, 1e-3f);
    EXPECT_NEAR(dv.y, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Hit, HitKnockBack,
                         ::testing::Values(KnockCase{"head", "head", 3, 1, -100},
                                           KnockCase{"trunk", "body", 3, 1, -200},
                                           KnockCase{"foot", "leftFoot", 2, 1, -200},
                                           KnockCase{"lethalTrunk", "body", 1, 1, -300},
                                           KnockCase{"lethalHead", "head", 1, 1, -150},
                                           KnockCase{"doubledStage", "body", 3, 2, -400}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- hit-stop timing

struct TimingCase {
    const char* part;
    // Seconds from the contact to the freeze; the later waits are the same for every row.
    float firstWait;
};

class HitStopTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(HitStopTiming, FreezeDamageReleaseAndEndFollowTheirWaits) {
    const TimingCase& c = GetParam();
    support::GameHarness h;
    HitTestRig t(h);
    game::RagController& rag = *t.rig.rag;
    const bool head = std::string(c.part) == "head";
    Transform& partTransform = t.rig.part(c.part)->transform();

    const double t0 = t.now();
    t.Punch(c.part);
    ASSERT_EQ(rag.isMoveTo, 1);

    // -1 means not seen yet; each moment is recorded once, in the frame that first shows it.
    double freeze = -1, damage = -1, release = -1, end = -1;
    float peakScale = 1;
    // 200 frames of 4 ms allow 0.8 s, while the longest row needs about 0.185 s, so a reaction
    // that hangs ends in a failed assertion and not an endless loop.
    for (int frame = 0; frame < 200 && end < 0; ++frame) {
        h.engine().RunFrame(kFineFrame);
        peakScale = std::max(peakScale, partTransform.localScale().x);
        if (freeze < 0 && !rag.isRagdoll) {
            freeze = t.now();
            EXPECT_TRUE(t.rig.allKinematic());
        }
        if (damage < 0 && t.pamas->HP == 2) damage = t.now();
        // isRagdoll is also true before the freeze, so without the freeze condition the first
        // frame would count as the release.
        if (freeze >= 0 && release < 0 && rag.isRagdoll) release = t.now();
        if (release >= 0 && end < 0 && rag.isMoveTo == 0) end = t.now();
        if (freeze >= 0 && release < 0) {
            EXPECT_TRUE(t.rig.allKinematic()) << "held through the stop";
        }
    }
    ASSERT_GT(end, 0);
    // A wait may not end early and may be noticed up to one frame late: 0.04 s must show as 0.04
    // to 0.044 s. Each gap starts at the previous observed moment, so lateness doesn't add up.
    auto within = [](double gap, float wait) {
        EXPECT_GE(gap, wait - kEps);
        EXPECT_LT(gap, wait + kFineFrame + kEps);
    };
    within(freeze - t0, c.firstWait);
    within(damage - freeze, 0.1f);
    within(release - damage, 0.02f);
    within(end - release, 0.025f);
    // The damage window must outlast the reaction: damage to end takes about 0.045 s, the window
    // 29 physics steps.
    EXPECT_EQ(rag.damageBuffer > 0, true);
    EXPECT_EQ(h.log().Count("DamageBack"), 1);
    EXPECT_TRUE(t.rig.noneKinematic());

    // Only the head swells (x and y by 5 per cent) and settles back.
    h.Step(6);
    // The peak is sampled once per frame, so the tolerance allows for frames that just miss it.
    EXPECT_NEAR(peakScale, head ? 1.05f : 1.0f, 2e-3f);
    EXPECT_NEAR(partTransform.localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(partTransform.localScale().z, 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Hit, HitStopTiming,
                         ::testing::Values(TimingCase{"head", 0.02f}, TimingCase{"body", 0.04f},
                                           TimingCase{"rightForeArm", 0.04f}),
                         [](const auto& info) { return std::string(info.param.part); });

// ---------------------------------------------------------------- cooldowns

TEST(HitCooldown, APartIgnoresTheFistUntilTheTenthStep) {
    support::GameHarness h;
    HitTestRig t(h);
    game::HitDetectionController* foot = t.sensor("leftFoot");
    t.Punch("leftFoot", false);  // on its way back: cooldown only
    for (int step = 1; step <= 9; ++step) {
        h.StepPhysics(1);
        // The contact itself set the counter to 1, so it reads 2 after the first step and 10 after
        // the ninth; the tenth step returns it to 0.
        EXPECT_EQ(foot->hitBuffer, step + 1);
        // A real punch during the cooldown must neither be accepted nor restart the count, which
        // the next pass would show.
        t.Punch("leftFoot");
    }
    EXPECT_EQ(h.log().Count("HitDetectionControllerX"), 1);
    EXPECT_EQ(t.rig.rag->isMoveTo, 0);
    h.StepPhysics(1);
    EXPECT_EQ(foot->hitBuffer, 0);
    t.Punch("leftFoot");
    EXPECT_EQ(h.log().Count("HitDetectionControllerX"), 2);
    EXPECT_EQ(t.rig.rag->isMoveTo, 1);
}

TEST(HitCooldown, ACountedHitClosesEveryPartFor29Steps) {
    support::GameHarness h;
    HitTestRig t(h);
    game::RagController& rag = *t.rig.rag;
    t.Punch("body");
    // Stops at the frame where the damage opens the window, so the steps below are counted from
    // its start.
    ASSERT_TRUE(t.StepUntil([&] { return rag.damageBuffer == 1; }));
    const int accepted = h.log().Count("HitDetectionControllerX");

    int steps = 0;
    // The limit of 40 ends the loop if the window fails to close; the count check then reports it.
    while (rag.damageBuffer != 0 && steps < 40) {
        h.StepPhysics(1);
        ++steps;
        // Leaves before the probe punch, which would be accepted now that the window is closed and
        // would break the count inside the loop.
        if (rag.damageBuffer == 0) break;
        // Clears the hand's own cooldown, so only the ragdoll's damage window can turn the punch
        // away.
        t.sensor("leftHand")->hitBuffer = 0;
        t.Punch("leftHand");
        EXPECT_EQ(h.log().Count("HitDetectionControllerX"), accepted) << "step " << steps;
    }
    EXPECT_EQ(steps, 29);
    t.Punch("leftHand");
    EXPECT_EQ(h.log().Count("HitDetectionControllerX"), accepted + 1);
}

// One punch touching two parts before the first reaction reaches its damage: both reactions run,
// both ask for the hit sound, one hit point goes.
TEST(HitCooldown, TwoPartsStruckTogetherCostOneHitPoint) {
    support::GameHarness h;
    HitTestRig t(h);
    t.Punch("head");
    // Accepted because the damage window opens with the damage, not with the contact. The head's
    // damage is due after 0.02 + 0.1 s and the body's after 0.04 + 0.1 s, so the second finds the
    // window already running.
    t.Punch("body");
    t.StepUntil([] { return false; }, 30);
    EXPECT_EQ(t.pamas->HP, 2);
    EXPECT_EQ(h.log().Count("HitSound"), 2);
    EXPECT_EQ(h.log().Count("DamageBack"), 1);
    // Two overlapping reactions must still leave the ragdoll released, not pinned or frozen by
    // whichever ends last.
    EXPECT_EQ(t.rig.rag->isMoveTo, 0);
    EXPECT_TRUE(t.rig.rag->isRagdoll);
}

// ---------------------------------------------------------------- the lethal throw

struct ThrowCase {
    const char* part;
    // Multiplies the throw's base speed of 15: 25 gives 375, 12.5 gives 187.5 and 10 gives 150,
    // all along -z.
    float q;
    int isFat;
};

class HitLethalThrow : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(HitLethalThrow, LastHitPointThrowsThePartAndPushesTheBody) {
    const ThrowCase& c = GetParam();
    support::GameHarness h;
    HitTestRig t(h, {1, 1});
    game::RagController& rag = *t.rig.rag;
    rag.isFat = c.isFat;
    Rigidbody* part = t.rig.part(c.part);
    // No row strikes the right foot, so it shows the whole-body push without the throw.
    Rigidbody* other = t.rig.part("rightFoot");

    t.Punch(c.part);
    Vector3 before = part->velocity();
    Vector3 otherBefore = other->velocity();
    for (int frame = 0; frame < 40 && rag.isDead == 0; ++frame) {
        // Refreshed ahead of each frame, so after the loop both readings date from just before the
        // fatal frame, and the first knock-back is left out of the throw.
        before = part->velocity();
        otherBefore = other->velocity();
        h.Step();
    }
    ASSERT_EQ(rag.isDead, 1);
    EXPECT_TRUE(h.log().Contains("PushRagdollX"));
    // The throw has no stage-scale factor: unit forward x -15 x q, at once.
    EXPECT_NEAR((part->velocity() - before).z, -15.0f * c.q, 1e-2f);

    // The whole-body push is an acceleration of -11.25 (x 1.3 when fat) over the next step.
    h.StepPhysics(1);
    // Acceleration times one 0.02 s step: -0.225 normally, -0.2925 when fat. Mass plays no part.
    const float push = -11.25f * (c.isFat == 1 ? 1.3f : 1.0f) * 0.02f;
    EXPECT_NEAR((other->velocity() - otherBefore).z, push, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Hit, HitLethalThrow,
                         ::testing::Values(ThrowCase{"body", 25, 0}, ThrowCase{"head", 25, 0},
                                           ThrowCase{"leftArm", 10, 1}, ThrowCase{"leftForeArm", 12.5f, 0},
                                           ThrowCase{"leftThigh", 12.5f, 1}),
                         [](const auto& info) { return std::string(info.param.part); });

// ---------------------------------------------------------------- other contacts

// A fist resting on a part marks the ragdoll as touched until it leaves, punching or not.
TEST(HitOtherContacts, RestingFistMarksTheRagdollTouchedUntilItLeaves) {
    support::GameHarness h;
    HitTestRig t(h);
    t.fist->isPunching = false;
    const Collision touch = t.Contact(*t.rig.part("leftHand"));
    // Called directly, without an enter event, so the touched mark has to come from the stay
    // handler alone.
    t.sensor("leftHand")->OnCollisionStay(touch);
    EXPECT_EQ(t.rig.rag->isDetected, 1);
    EXPECT_EQ(t.rig.rag->detectedBuffer, 1);
    t.sensor("leftHand")->OnCollisionExit(touch);
    EXPECT_EQ(t.rig.rag->isDetected, 0);
}

TEST(HitOtherContacts, OnlyADeadBodyInsideTheBusZoneIsMarked) {
    support::GameHarness h;
    HitTestRig t(h);
    GameObject* zone = h.Create("Outside");
    zone->set_tag("BusOutside");
    auto* trigger = zone->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    t.sensor("body")->OnTriggerStay(trigger);
    EXPECT_EQ(t.rig.rag->isOutSideBus, 0);
    // Same trigger and same sensor as before; only the death differs between the two calls.
    t.rig.rag->isDead = 1;
    t.sensor("body")->OnTriggerStay(trigger);
    EXPECT_EQ(t.rig.rag->isOutSideBus, 1);
}

struct BulletCase {
    const char* name;
    int isEnemy;
    // -1000 x 0.02 s / mass 1 = -20 for the ragdoll that is pushed.
    float expectedZ;  // spine forward (+z) x -1000 as a force over one step, on a trunk of mass 1
};

class HitBullet : public ::testing::TestWithParam<BulletCase> {};

TEST_P(HitBullet, ABulletOnTheSpinePushesOnlyANonEnemyTrunk) {
    const BulletCase& c = GetParam();
    support::GameHarness h;
    HitTestRig t(h, {3, 1, c.isEnemy});
    t.rig.rag->isActiveRagdoll = false;  // no drive: the push alone moves the trunk
    h.StepPhysics(1);
    GameObject* bullet = h.Create("Bullet");
    bullet->set_tag("Bullet");
    auto* collider = bullet->AddComponent<SphereCollider>();
    Rigidbody* trunk = t.rig.part("body");
    const Vector3 before = trunk->velocity();

    // The contact goes to the sensor on "body2", yet the velocity is read from "body": the push is
    // passed on to the trunk.
    t.rig.part("body2")->GetComponent<game::HitDetectionController>()->OnCollisionEnter(
        HitTestRig::ContactWith(*collider, *t.rig.part("body2")));
    // The push is a force, so it shows in the velocity only after a physics step.
    h.StepPhysics(1);
    EXPECT_NEAR((trunk->velocity() - before).z, c.expectedZ, 1e-3f);
    EXPECT_EQ(t.pamas->HP, 3);
}

INSTANTIATE_TEST_SUITE_P(Hit, HitBullet,
                         ::testing::Values(BulletCase{"enemy", 1, 0}, BulletCase{"otherRagdoll", 0, -20}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- accessories

// One accepted contact in ten drops the part's first accessory: about 30 of 300, each time the
// first one still on the head.
TEST(HitAccessory, NowAndThenTheFirstAccessoryFallsOffKeepingItsPose) {
    support::GameHarness h;
    HitTestRig t(h);
    Transform& head = t.rig.part("head")->transform();
    // An untagged child placed ahead of the accessories: a drop that went by child order alone
    // would take it first.
    GameObject* plain = h.Create("hair", &head);
    std::vector<GameObject*> acc;
    for (int i = 0; i < 60; ++i) {
        acc.push_back(h.Create("acc" + std::to_string(i), &head));
        acc.back()->set_tag("Acc");
    }
    // Moved off the head's pivot, so a drop that reset the position would be noticed.
    acc[0]->transform().set_localPosition(Vector3(0, 0.2f, 0));
    const Vector3 firstAt = acc[0]->transform().position();

    bool firstChecked = false;
    for (int contact = 0; contact < 300; ++contact) {
        // No physics step runs in this loop, so the cooldown would otherwise block every contact
        // after the first.
        t.sensor("head")->hitBuffer = 0;
        t.Punch("head", false);  // not punching: the drop does not need a counted hit
        // Having no parent means it has dropped. The pose is compared right after that contact,
        // before a step could let it fall.
        if (!firstChecked && !acc[0]->transform().parent()) {
            firstChecked = true;
            EXPECT_NEAR(Vector3::Distance(acc[0]->transform().position(), firstAt), 0, 1e-5f);
            // Asserted rather than expected, as the collider is dereferenced below.
            ASSERT_NE(acc[0]->GetComponent<Rigidbody>(), nullptr);
            ASSERT_NE(acc[0]->GetComponent<MeshCollider>(), nullptr);
            EXPECT_TRUE(acc[0]->GetComponent<MeshCollider>()->convex);
        }
    }
    // Counts the unbroken run of dropped accessories from the first one on.
    int dropped = 0;
    while (dropped < 60 && !acc[dropped]->transform().parent()) ++dropped;
    // The mean is 30 with a spread of about 5, so 15 to 50 leaves wide room for chance. Reaching
    // 15 also proves that the first accessory fell and its pose was checked.
    EXPECT_GE(dropped, 15);
    EXPECT_LE(dropped, 50);
    // Catches a drop out of order: had acc5 gone before acc4, the run would stop at 4 and acc5
    // would fail here.
    for (int i = dropped; i < 60; ++i) EXPECT_EQ(acc[i]->transform().parent(), &head) << "acc" << i;
    EXPECT_EQ(plain->transform().parent(), &head);
    EXPECT_EQ(t.pamas->HP, 3);
}

}  // namespace enemytest
