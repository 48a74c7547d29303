// The fist: the tap window, the aim, the thrust and the return.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerRig.h"
#include "platform/effects/FeedbackPlayer.h"
#include "platform/effects/SquashAndStretchFeedback.h"
#include "platform/render/Render.h"
#include "player/HitHandController.h"

namespace {

using namespace platform;
using playertest::Fist;
using game::HitHandController;

constexpr float kCx = 270, kCy = 480;  // the screen's centre: the camera's forward ray

struct PunchScene {
    support::GameHarness h{support::ShippedAssets()};
    Camera* camera = playertest::AddMainCamera(h);
    Fist fist = playertest::AddFist(h);
    PunchScene() { h.Step(); }
    HitHandController* hand() { return fist.controller; }
};

// Presses finger 0, waits `framesToRelease` frames counting the release frame, then ends it with `phase`.
bool PunchesAfter(int framesToRelease, TouchPhase phase = TouchPhase::Ended) {
    PunchScene s;
    s.h.Touch(0, TouchPhase::Began, kCx, kCy);
    s.h.Step();
    EXPECT_EQ(s.hand()->isTap, 1);
    s.h.Step(framesToRelease - 1);
    s.h.Touch(0, phase, kCx, kCy);
    s.h.Step();
    bool punched = s.hand()->isPunching;
    for (int i = 0; i < 20 && !punched; ++i) {
        s.h.Step();
        punched = s.hand()->isPunching;
    }
    EXPECT_EQ(s.hand()->isTap, 0);
    return punched;
}

TEST(PunchTap, ReleaseWithinTenFramesPunchesLaterOrCanceledDoesNot) {
    struct Case { int frames; TouchPhase phase; bool punches; };
    const Case cases[] = {
        {1, TouchPhase::Ended, true},
        {10, TouchPhase::Ended, true},
        {11, TouchPhase::Ended, false},  // the press was dropped in the frame before
        {3, TouchPhase::Canceled, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PunchesAfter(c.frames, c.phase), c.punches) << c.frames << " frames, " << TouchPhaseName(c.phase);
}

TEST(PunchTap, TheEleventhFrameDropsThePress) {
    PunchScene s;
    s.h.Touch(0, TouchPhase::Began, kCx, kCy);
    s.h.Step(10);
    EXPECT_EQ(s.hand()->isTap, 1);
    EXPECT_EQ(s.hand()->punchBuffer, 10);
    s.h.Step();
    EXPECT_EQ(s.hand()->isTap, 0);
    EXPECT_EQ(s.hand()->punchBuffer, 0);
}

TEST(PunchTap, SecondFingerPunchesWhileTheFirstHoldsTheStick) {
    PunchScene s;
    s.h.Touch(0, TouchPhase::Began, 100, 200);
    s.h.Step(15);  // the first finger's press has been dropped: it only steers
    ASSERT_EQ(s.hand()->isTap, 0);
    s.h.Touch(1, TouchPhase::Began, kCx, kCy);
    s.h.Step();
    EXPECT_EQ(s.hand()->isTap, 1);
    s.h.Touch(1, TouchPhase::Ended, kCx, kCy);
    s.h.Step();
    EXPECT_TRUE(s.hand()->isPunching);

    // While a second-finger press is pending, a new touch that lands at index 1 does not restart it.
    s.h.Step(40);
    s.h.Touch(2, TouchPhase::Began, kCx, kCy);
    s.h.Step();
    ASSERT_EQ(s.hand()->isTap, 1);
    s.h.Touch(2, TouchPhase::Canceled, kCx, kCy);  // pending still: a cancel never releases
    s.h.Step();
    s.h.Touch(3, TouchPhase::Began, kCx + 50, kCy);
    s.h.Step();
    EXPECT_EQ(s.hand()->isTap, 1);
    EXPECT_EQ(s.hand()->punchBuffer, 3);
    s.h.Touch(3, TouchPhase::Ended, kCx + 50, kCy);
    s.h.Step();
    EXPECT_TRUE(s.hand()->isPunching);
}

// ---------------------------------------------------------------- aim

struct AimCase {
    const char* name;
    std::vector<std::string> tags;
    int blockerLayer;  // -1: nothing on the ray
    std::string blockerTag;
    Vector3 blockerAt;
    bool sideProp;     // a prop beside the ray, which only the sphere cast reaches
    Vector3 want;      // the world target; NaN x: 3 units along the ray
    bool scaled;
};

TEST(PunchAim, RayHitsBodyPartsAndListedObjectsSphereCastFindsTheRestOrThreeUnits) {
    const float along = std::nanf("");
    const Vector3 onRay{0, 0, 3};  // a 0.2 box there: its near face is at z 2.9
    const float kContactSlack = 1.5e-2f;  // the collision margin of the shapes
    const AimCase cases[] = {
        // A listed object: 1.000025 past the hit along the ray.
        {"listed", {"Props"}, 0, "Props", onRay, false, {0, 0, 2.9f + 1.000025f}, true},
        // A body part, listed or not: on the tap ray, 0.05 nearer than the hit in view depth.
        {"body part", {"Props"}, 8, "Untagged", onRay, false, {0, 0, 2.85f}, true},
        // Something unlisted in the way: the sphere cast finds the prop beside the ray, and the aim
        // is its contact point scaled by 1.000025 about the origin.
        {"sphere", {"Props"}, 0, "Untagged", {0, 0, 2}, true, {0.2f * 1.000025f, 0, 3.9f * 1.000025f}, true},
        {"nothing", {"Props"}, -1, "", onRay, false, {along, 0, 0}, false},
        // With no tags nothing is aimable, body parts included.
        {"empty list", {}, 8, "Untagged", onRay, false, {along, 0, 0}, false},
    };
    for (const AimCase& c : cases) {
        support::GameHarness h{support::ShippedAssets()};
        Camera* camera = playertest::AddMainCamera(h);
        Fist fist = playertest::AddFist(h, c.tags);
        if (c.blockerLayer >= 0) playertest::AddBox(h, "Blocker", c.blockerAt, {0.2f, 0.2f, 0.2f}, c.blockerTag, c.blockerLayer);
        if (c.sideProp) playertest::AddBox(h, "SideProp", {0.3f, 0, 4}, {0.2f, 0.2f, 0.2f}, "Props");
        h.Step();
        h.Touch(0, TouchPhase::Began, kCx, kCy);
        h.Step();

        const Ray ray = camera->ScreenPointToRay({kCx, kCy, 0});
        const Vector3 want = std::isnan(c.want.x) ? ray.GetPoint(3) : c.want;
        const Vector3 got = fist.parent->transform().TransformPoint(fist.controller->targetLocalPos);
        EXPECT_NEAR(got.x, want.x, kContactSlack) << c.name;
        EXPECT_NEAR(got.y, want.y, kContactSlack) << c.name;
        EXPECT_NEAR(got.z, want.z, kContactSlack) << c.name;
        const bool logged = h.log().Contains("RayHit Tag: ") || h.log().Contains("SphereHit Tag: ");
        EXPECT_EQ(logged, c.scaled) << c.name;
    }
}

TEST(PunchAim, TheFistsOwnLayerIsLeftOutOfTheAim) {
    PunchScene s;
    EXPECT_EQ(s.hand()->playerLayer, 9);
    EXPECT_EQ(s.hand()->mask, ~(1 << 9));
    // A listed object on the player's layer is looked through.
    playertest::AddBox(s.h, "OwnProp", {0, 0, 3}, {0.2f, 0.2f, 0.2f}, "Props", 9);
    s.h.Step();
    s.h.Touch(0, TouchPhase::Began, kCx, kCy);
    s.h.Step();
    EXPECT_FALSE(s.h.log().Contains("Hit Tag: "));
}

// ---------------------------------------------------------------- thrust and return

TEST(PunchMotion, PunchingFromReleaseToEndOfHoldThenReturnsExactlyToRest) {
    PunchScene s;
    const Vector3 restLocal = s.fist.hand->transform().localPosition();
    const Quaternion restRot = s.fist.hand->transform().localRotation();
    s.h.Touch(0, TouchPhase::Began, kCx, kCy);
    s.h.Step();
    s.h.Touch(0, TouchPhase::Ended, kCx, kCy);
    s.h.Step();
    ASSERT_TRUE(s.hand()->isPunching);
    const double released = s.h.engine().time();
    const Vector3 start = s.fist.parent->transform().TransformPoint(restLocal);
    const Vector3 target = s.fist.parent->transform().TransformPoint(s.hand()->targetLocalPos);
    const Vector3 backedOff = target - (target - start).normalized() * 0.02f;

    double returnAt = -1, punchEnd = -1, returnEnd = -1;
    float reach = 1e9f;
    bool moved = false;
    for (int i = 0; i < 80; ++i) {
        s.h.Step();
        const double t = s.h.engine().time() - released;
        if (t > 1e-4 && t < 0.0199) {
            EXPECT_EQ(s.fist.hand->transform().localPosition(), restLocal) << "start wait";
        }
        if (s.hand()->isReteurn && returnAt < 0) {
            returnAt = t;
            reach = Vector3::Distance(s.fist.hand->transform().position(), backedOff);
        }
        if (!s.hand()->isPunching && punchEnd < 0) punchEnd = t;
        if (returnAt >= 0 && !s.hand()->isReteurn && returnEnd < 0) returnEnd = t;
        // Moving the parent during the return must not leave the fist behind.
        if (!s.hand()->isPunching && s.hand()->isReteurn && !moved) {
            s.fist.parent->transform().set_position(s.fist.parent->transform().position() + Vector3{0.5f, 0, 0.3f});
            moved = true;
        }
    }
    const float frame = 1 / 60.0f;
    // Thrust ends after the 0.02 s start wait and 0.09 s of passes; the fist sits at the target, shaking.
    EXPECT_NEAR(returnAt, 0.11, 2.5 * frame);
    EXPECT_LE(reach, 0.05f * std::sqrt(3.0f) + 1e-4f);
    // Punching lasts through the 0.1 s shake and the 0.2 s hold.
    EXPECT_NEAR(punchEnd, 0.41, 3 * frame);
    EXPECT_NEAR(returnEnd - punchEnd, 0.14, 2 * frame);
    EXPECT_TRUE(moved);
    EXPECT_EQ(s.fist.hand->transform().localPosition(), restLocal);
    EXPECT_LT(Quaternion::Angle(s.fist.hand->transform().localRotation(), restRot), 1e-3f);
}

TEST(PunchMotion, AimRotationLooksBackAlongTheThrust) {
    PunchScene s;
    s.h.Touch(0, TouchPhase::Began, kCx, kCy);
    s.h.Step();
    s.h.Touch(0, TouchPhase::Ended, kCx, kCy);
    s.h.Step();
    const Vector3 start = s.fist.hand->transform().position();
    const Vector3 target = s.fist.parent->transform().TransformPoint(s.hand()->targetLocalPos);
    const Quaternion want = Quaternion::LookRotation((target - start).normalized()) * Quaternion::Euler(-10, 180, 0);
    // Mid-thrust the turn (done in the first tenth) is complete.
    for (int i = 0; i < 4; ++i) s.h.Step();
    ASSERT_TRUE(s.hand()->isPunching);
    ASSERT_FALSE(s.hand()->isReteurn);
    EXPECT_LT(Quaternion::Angle(s.fist.hand->transform().rotation(), want), 0.05f);
    // The hit sensors push along minus this forward: towards the target.
    EXPECT_GT(Vector3::Dot(-s.fist.hand->transform().forward(), (target - start).normalized()), 0.9f);
}

// The fist's squash and stretch grow with the thrust: 1 + 0.25 x its share of the 5.5 reach, and
// only when the tap aimed at something.
TEST(PunchMotion, TheSquashGrowsWithTheThrustTowardsWhatItAimsAt) {
    struct Case {
        const char* name;
        float crateAt;  // < 0: nothing on the tap's ray
    };
    for (Case c : {Case{"nothing aimed at", -1}, Case{"near crate", 2}, Case{"far crate", 5.3f}}) {
        SCOPED_TRACE(c.name);
        support::GameHarness h{support::ShippedAssets()};
        playertest::AddMainCamera(h);
        Fist fist = playertest::AddFist(h);
        // Its two feedbacks, which it takes when it first runs.
        auto* feedbacks = fist.hand->AddComponent<FeedbackPlayer>();
        auto stretch = std::make_shared<SquashAndStretchFeedback>();
        auto squash = std::make_shared<SquashAndStretchFeedback>();
        feedbacks->Feedbacks = {stretch, squash};
        fist.controller->feedbacks = feedbacks;
        if (c.crateAt > 0) playertest::AddBox(h, "Crate", {0, 0, c.crateAt}, {0.4f, 0.4f, 0.4f}, "Props");
        h.Step();
        const Vector3 rest = fist.hand->transform().position();
        h.Tap(kCx, kCy);
        h.Step(3);  // past the start wait
        const Vector3 target = fist.parent->transform().TransformPoint(fist.controller->targetLocalPos);
        const float thrust = Vector3::Distance(rest, target) - 0.02f;  // backed off from the target
        const float k = c.crateAt > 0 ? 1 + 0.25f * std::min(thrust / 5.5f, 1.0f) : 1;
        EXPECT_NEAR(stretch->curve.Evaluate(0.25f), 2.5f * k, 1e-3f);
        EXPECT_NEAR(squash->curve.Evaluate(0.25f), -0.734f * k, 1e-3f);
        EXPECT_NEAR(stretch->curve.Evaluate(0), 0, 1e-6f);
        EXPECT_NEAR(stretch->curve.Evaluate(1), 0, 1e-6f);
        if (c.crateAt > 0) EXPECT_GT(k, 1.05f);
    }
}

TEST(PunchMotion, ANewReleaseRestartsThePunchFromRest) {
    PunchScene s;
    s.h.Tap(kCx, kCy);
    s.h.Step(10);  // in the shake
    ASSERT_TRUE(s.hand()->isReteurn);
    s.h.Tap(kCx + 40, kCy);
    // The press cleared the flags; the release started a new punch in its start wait.
    EXPECT_TRUE(s.hand()->isPunching);
    EXPECT_FALSE(s.hand()->isReteurn);
    s.h.Step(60);
    EXPECT_FALSE(s.hand()->isPunching);
    EXPECT_FALSE(s.hand()->isReteurn);
}

}  // namespace
