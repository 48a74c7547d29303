// The enemy's face: blinking eyes and their death, the hidden marks, the talking mouth's letters and
// pauses, and the outline's width by distance.
#include <cmath>

#include <gtest/gtest.h>

#include "enemy/behaviour/EmotionController.h"
#include "enemy/behaviour/EyeBlinck.h"
#include "enemy/behaviour/OutlineController.h"
#include "enemy/behaviour/RandomBlendShapeController.h"
#include "platform/core/Core.h"
#include "platform/render/Render.h"
#include "support/GameHarness.h"

namespace enemytest {

using namespace platform;

namespace {

// Steps one physics step at a time until `done`, at most `limit` steps; the steps taken.
template <class F> int StepsUntil(support::GameHarness& h, int limit, F done) {
    // Counting from 1 makes the result the number of steps taken. The condition is first tested
    // after a step, and -1 means the limit ran out, which callers catch by requiring a result
    // above 0.
    for (int i = 1; i <= limit; ++i) {
        h.StepPhysics(1);
        if (done()) return i;
    }
    return -1;
}

// One triangle with `shapes` blend shapes, each holding three zero offsets, one per vertex. The
// shapes deform nothing; the tests need only their count and their weights.
std::shared_ptr<Mesh> MeshWithShapes(int shapes) {
    auto m = std::make_shared<Mesh>();
    m->vertices = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    m->triangles = {0, 1, 2};
    for (int i = 0; i < shapes; ++i) m->blendShapes.push_back({"s" + std::to_string(i), std::vector<Vector3>(3)});
    m->MarkChanged();
    return m;
}

}  // namespace

TEST(EyeBlink, ClosesAndReopensThenWaitsOneAndAHalfToTwoAndAHalfSeconds) {
    support::GameHarness h;
    GameObject* eyes = h.Create("Eyes");
    auto* blink = eyes->AddComponent<game::EyeBlinck>();
    h.StepPhysics(1);
    // The margin of 0.021 allows for one step of 0.02 s already taken off the shortest wait.
    EXPECT_GE(blink->speed, 1.5f - 0.021f);
    EXPECT_LE(blink->speed, 2.5f);
    auto height = [&] { return eyes->transform().localScale().y; };
    auto closing = [&] { return height() < 0.999f; };
    // 200 steps are 4 s, longer than the longest wait of 2.5 s, so a blink must begin within them.
    const int first = StepsUntil(h, 200, closing);
    ASSERT_GT(first, 0);
    float lowest = 1;
    // The condition also records the smallest height on its way, because the loop ends only when
    // the eyes are fully open again.
    const int open = StepsUntil(h, 100, [&] {
        lowest = std::min(lowest, height());
        return height() >= 1.0f;
    });
    EXPECT_LT(lowest, 0.2f);
    // Overlapping tweens: back at full height about half a second after the countdown ran out.
    EXPECT_GE(open, 18);
    // In time this is 0.36 to 0.56 s.
    EXPECT_LE(open, 28);
    const int next = StepsUntil(h, 300, closing);
    // The second count starts where the first ended, so the sum runs from one closing to the next.
    // With open = 25 and next = 75 that is 100 steps, or 2 s, inside the limits of 1.78 and 2.95
    // s.
    const float secondsBetween = (open + next) * 0.02f;
    EXPECT_GE(secondsBetween, 0.38f + 1.5f - 0.1f);
    EXPECT_LE(secondsBetween, 0.4f + 2.5f + 0.05f);
}

TEST(EyeBlink, DeathMidBlinkMovesTheEyesForwardOnceAndRestoresTheScaleOnThe59thStep) {
    support::GameHarness h;
    GameObject* eyes = h.Create("Eyes");
    // A scale other than one shows that the eyes return to their own starting scale and not to a
    // fixed value.
    eyes->transform().set_localScale(Vector3(0.5f, 0.5f, 0.5f));
    auto* blink = eyes->AddComponent<game::EyeBlinck>();
    h.StepPhysics(1);
    // Below 0.45 from a full height of 0.5 the eyes are certainly partway through a blink.
    ASSERT_GT(StepsUntil(h, 200, [&] { return eyes->transform().localScale().y < 0.45f; }), 0);
    blink->StretchEyes();
    blink->StretchEyes();  // a second death call moves nothing
    EXPECT_NEAR(eyes->transform().localPosition().z, 0.025f, 1e-6f);
    h.StepPhysics(30);  // the running tweens are done by now
    // A marker scale that only the delayed restore should replace. It is set after the tweens end,
    // since a running tween would overwrite it; 30 + 28 steps bring the test to the 58th, one
    // short of the restore.
    eyes->transform().set_localScale(Vector3(2, 2, 2));
    h.StepPhysics(28);
    EXPECT_EQ(eyes->transform().localScale(), Vector3(2, 2, 2));
    h.StepPhysics(1);  // the 59th step after the death call
    EXPECT_EQ(eyes->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    // Four seconds exceed the longest wait between blinks, so a blink still scheduled would have
    // started.
    h.StepPhysics(200);  // no blink ever again
    EXPECT_EQ(eyes->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST(EyeBlink, FatEyesMoveATinyBitAndOtherBodiesNeverBlink) {
    support::GameHarness h;
    auto* fat = h.Add<game::EyeBlinck>("FatEyes");
    // With isFat at 1 the forward move is a hundredth of the usual one, 0.00025 against 0.025.
    // With 2 the eyes neither blink nor move.
    fat->isFat = 1;
    auto* other = h.Add<game::EyeBlinck>("OtherEyes");
    other->isFat = 2;
    h.StepPhysics(200);
    EXPECT_EQ(other->transform().localScale(), Vector3::One());
    fat->StretchEyes();
    other->StretchEyes();
    EXPECT_NEAR(fat->transform().localPosition().z, 0.00025f, 1e-7f);
    EXPECT_EQ(other->transform().localPosition(), Vector3::Zero());
}

TEST(EmotionFace, HidesTheMarksFindsTheEyesDepthFirstAndPassesTheDeathOn) {
    support::GameHarness h;
    h.prefs().SetString("ReactionFast", "On");
    GameObject* root = h.Create("Enemy");
    GameObject* head = h.Create("head", &root->transform());
    // These eyes lie two levels below the head, while the second "Eyes" is a direct child of the
    // root. A search level by level would meet the second one first; going down through the head
    // first finds this one.
    GameObject* deepEyes = h.Create("Eyes", &h.Create("headShape", &head->transform())->transform());
    auto* blink = deepEyes->AddComponent<game::EyeBlinck>();
    GameObject* laterEyes = h.Create("Eyes", &root->transform());  // a direct child after the head
    GameObject* angries = h.Create("Angries", &head->transform());
    // Three different values show that the original scale is saved axis by axis before the
    // object's own scale is set to zero.
    angries->transform().set_localScale(Vector3(2, 3, 4));
    GameObject* tears = h.Create("Tears", &root->transform());  // "Laugh" and "Tere" are missing
    auto* face = root->AddComponent<game::EmotionController>();
    h.Step();
    EXPECT_EQ(face->eyes.get(), deepEyes);
    EXPECT_NE(face->eyes.get(), laterEyes);
    EXPECT_FALSE(angries->activeSelf());
    EXPECT_EQ(angries->transform().localScale(), Vector3::Zero());
    EXPECT_EQ(face->iniScaAngries, Vector3(2, 3, 4));
    EXPECT_FALSE(tears->activeSelf());
    // A missing mark leaves its reference empty and does not stop the others from being set up.
    EXPECT_FALSE(face->laugh);
    EXPECT_EQ(face->targetBuffer, 35);
    face->StretchEye();
    EXPECT_EQ(blink->isDead, 1);
}

// ---------------------------------------------------------------- the mouth

class Mouth : public ::testing::Test {
protected:
    support::GameHarness h;
    // Built by the harness, so the harness must stay declared above it.
    SkinnedMeshRenderer* mesh = h.Add<SkinnedMeshRenderer>("Mouth");
    game::BlendShapeTextController* talk = nullptr;

    void Speak(int shapes) {
        mesh->sharedMesh = MeshWithShapes(shapes);
        // A seed whose first draws start a word at once and pick the second pattern, "aoaiioaaio".
        uint64_t seed = 1;
        for (;; ++seed) {
            Random::Seed(seed);
            const int start = Random::Int(0, 2);
            if (start == 0 && Random::Int(0, 2) == 1) break;
        }
        talk = mesh->gameObject()->AddComponent<game::BlendShapeTextController>();
        talk->skinnedMeshRenderer = mesh;
        // The search has used up the draws it was testing. Seeding again with the number it found
        // makes the component meet the same draws from the beginning.
        Random::Seed(seed);
    }
    // The shape that started rising on this frame: a new letter's first frame shows 700 / 60.
    int Rising() const {
        // The expected weight is about 11.67. Shape 0 is not looked at here; the speaking test
        // checks separately that it stays at 0.
        for (int s = 1; s <= 3; ++s)
            if (std::abs(mesh->GetBlendShapeWeight(s) - 700.0f / 60.0f) < 0.01f) return s;
        return 0;
    }
};

TEST_F(Mouth, SpeaksTheLettersButTheLastAndHoldsThatShapeThroughThePause) {
    Speak(4);
    std::vector<int> shown;
    std::vector<int> frames;
    // Eleven rises are the ten of one word and the first after the pause, which is what the pause
    // is measured with.
    for (int f = 0; f < 60 * 6 && shown.size() < 11; ++f) {
        h.Step();
        if (int s = Rising()) {
            shown.push_back(s);
            frames.push_back(f);
        }
    }
    // Shape 1 is a, 2 is i and 3 is o. The first a rises twice, then the pattern runs on to its
    // ninth letter, i; the closing o never shows.
    const std::vector<int> aoaiioaaio = {1, 1, 3, 1, 2, 2, 3, 1, 1, 2};  // a a o a i i o a a i
    ASSERT_GE(shown.size(), 11u);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 10), aoaiioaaio);
    // Twelve frames at 60 a second are the 0.2 s of one letter, with one frame of rounding
    // allowed.
    for (int k = 1; k < 10; ++k) EXPECT_NEAR(frames[k] - frames[k - 1], 12, 1) << k;
    // The pause: from the change that took the last letter (0.2 s after the i) for 3 to 4 s.
    const float gap = (frames[10] - frames[9]) / 60.0f;
    EXPECT_GE(gap, 0.2f + 3.0f - 0.02f);
    EXPECT_LE(gap, 0.2f + 4.0f + 0.05f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0);
}

TEST_F(Mouth, HoldsTheNinthLetterAtFullWeightDuringThePause) {
    Speak(4);
    // Ten letters of 0.2 s end at 2 s, so 3 s is about one second into a pause that lasts at least
    // three. The i is held at full weight and the unspoken o stays at zero.
    h.StepSeconds(0.2 * 10 + 1.0);
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(2), 100);
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(3), 0);
}

TEST_F(Mouth, AMeshWithoutTheFourShapesIsReportedOnce) {
    Speak(2);
    // Two seconds of frames, so an error repeated on each frame would show in the count.
    h.Step(120);
    EXPECT_EQ(h.log().Count("the mouth needs 4"), 1);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "mesh of Mouth has 2 blend shapes"));
}

// ---------------------------------------------------------------- the outline

TEST(OutlineWidth, FollowsTheDistanceToThePlayerEveryFifthStep) {
    support::GameHarness h;
    GameObject* player = h.Create("Player");
    GameObject* body = h.Create("Body");
    auto* outline = body->AddComponent<Outline>();
    auto* control = body->AddComponent<game::OutlineController>();
    control->outline = outline;
    // The width is 1 - distance / 60, but at least 0.1: 30 gives 0.5, 54 gives 0.1, and 80 is held
    // at 0.1. The last case moves closer again, so the width must also grow back.
    const std::pair<float, float> cases[] = {{0, 1}, {30, 0.5f}, {54, 0.1f}, {80, 0.1f}, {6, 0.9f}};
    for (auto [distance, width] : cases) {
        body->transform().set_position(Vector3(0, 0, distance));
        // Five steps are one whole cycle, so each case ends with the counter back at its start.
        // The four-step check after the loop relies on that.
        h.StepPhysics(5);
        EXPECT_NEAR(outline->width, width, 1e-5f) << distance;
    }
    body->transform().set_position(Vector3(0, 0, 30));
    h.StepPhysics(4);
    EXPECT_NEAR(outline->width, 0.9f, 1e-5f);  // not yet
    h.StepPhysics(1);
    EXPECT_NEAR(outline->width, 0.5f, 1e-5f);
    (void)player;
}

TEST(OutlineWidth, WithoutAPlayerTheWidthStaysAndTheCounterWaits) {
    support::GameHarness h;
    GameObject* body = h.Create("Body");
    auto* outline = body->AddComponent<Outline>();
    outline->width = 0.7f;
    auto* control = body->AddComponent<game::OutlineController>();
    control->outline = outline;
    h.StepPhysics(12);
    EXPECT_FLOAT_EQ(outline->width, 0.7f);
    // Twelve is not a multiple of five: a counter running without a player would stand at 2 and
    // update too early once one appears. At 0, the full five steps are still to come.
    EXPECT_EQ(control->buffer, 0);
    h.Create("Player")->transform().set_position(Vector3(0, 0, 30));
    h.StepPhysics(5);
    EXPECT_NEAR(outline->width, 0.5f, 1e-5f);
}

}  // namespace enemytest
