// Squash-and-stretch feedbacks with replaced curves; the shatter effect.
#include <gtest/gtest.h>

#include <cmath>

#include <btBulletDynamicsCommon.h>  // the physics headers need Bullet complete where bodies are made

#include "platform/core/Core.h"
#include "platform/effects/Effects.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {
// An eighth of a second is exact in binary floating point, so frame times add up without rounding:
// two frames land right on a key at 0.25 and eight frames fill a one-second feedback.
EngineConfig eighths() {
    EngineConfig c;
    c.frameDelta = 0.125f;
    return c;
}
}  // namespace

struct EffectsFeedback : ::testing::Test {
    // Must stay declared above hand, whose initializer already uses the engine; members are built
    // in the order they are declared.
    Engine engine{eighths()};
    GameObject* hand = engine.CreateGameObject("hand");
    FeedbackPlayer* player = nullptr;
    SquashAndStretchFeedback* squash = nullptr;

    void SetUp() override {
        GameObject* go = engine.CreateGameObject("feedbacks", nullptr, true);
        player = go->AddComponent<FeedbackPlayer>();
        FeedbackSpec item;
        item.target = &hand->transform();
        item.duration = 1;
        // Curve value 0 maps to scale 1 and value 1 to scale 2, so a key of 2.5 gives 1 + 2.5 * (2
        // - 1) = 3.5.
        item.remapZero = 1;
        item.remapOne = 2;
        // The specs have to be in place before Awaken, since Feedbacks is read straight after it.
        player->specs = {item, item};
        engine.Awaken(go);
        squash = dynamic_cast<SquashAndStretchFeedback*>(player->Feedbacks.at(0).get());
    }
    Vector3 scale() const { return hand->transform().localScale(); }
};

TEST_F(EffectsFeedback, EffectsPlayerBuildsIndexedSquashItemsFromSceneData) {
    ASSERT_EQ(player->Feedbacks.size(), 2u);
    ASSERT_NE(squash, nullptr);  // the subtype test
    EXPECT_NE(dynamic_cast<SquashAndStretchFeedback*>(player->Item(1)), nullptr);
    EXPECT_EQ(player->Item(2), nullptr);
    player->PlayFeedback(5, {}, 1);  // out of range: nothing
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(EffectsFeedback, EffectsReplacedSquashCurvePlaysItsKeys) {
    squash->curve = AnimationCurve::Flat({{0, 0}, {0.25f, 2.5f}, {1, 0}});
    player->PlayFeedback(0, {1, 2, 3}, 1);
    engine.RunFrame();  // t = 0.125: halfway up the first segment, zero tangents ease it to 1.25
    EXPECT_NEAR(scale().z, 2.25f, 1e-4f);
    engine.RunFrame();  // t = 0.25: the peak key
    EXPECT_NEAR(scale().z, 3.5f, 1e-4f);
    // The two other axes shrink by the root of the stretch, so the volume holds: 3.5 * (1 / 3.5) =
    // 1.
    EXPECT_NEAR(scale().x, 1 / std::sqrt(3.5f), 1e-4f);
    EXPECT_NEAR(scale().y, scale().x, 1e-6f);
    EXPECT_FALSE(player->Item(1)->IsPlaying());  // only the item asked for plays
    // Two frames have run already; six more reach the full second, where the scale must be back at
    // rest exactly.
    engine.RunFrames(6);
    EXPECT_EQ(scale(), Vector3::One());
    EXPECT_FALSE(player->IsPlaying());

    // Intensity scales the curve; a negative key squashes.
    squash->curve = AnimationCurve::Flat({{0, 0}, {0.25f, -0.5f}, {1, 0}});
    player->PlayFeedback(0, {}, 0.5f);
    engine.RunFrames(2);
    // 1 + (-0.5 * 0.5) = 0.75.
    EXPECT_NEAR(scale().z, 0.75f, 1e-4f);
}

TEST_F(EffectsFeedback, EffectsReplayMidSquashKeepsRestScale) {
    // A rest scale other than one shows whether the feedback returns to the object's own scale.
    hand->transform().set_localScale({2, 2, 2});
    squash->curve = AnimationCurve::Flat({{0, 0}, {0.25f, 1}, {1, 0}});
    player->PlayFeedbacks({}, 1);
    engine.RunFrames(2);
    // Starts again at the peak of the first play. Taking the scale of this moment as the rest
    // scale would leave the hand stretched for good.
    player->PlayFeedbacks({}, 1);
    engine.RunFrames(10);
    EXPECT_EQ(scale(), Vector3(2, 2, 2));
}

TEST(EffectsShatter, HidesTheObjectAndThrowsPiecesThatCleanUp) {
    Engine engine;
    GameObject* crate = engine.CreateGameObject("crate");
    crate->transform().set_position({0, 1, 0});
    ShatterEffect* shatter = ShatterEffect::Instance();
    ASSERT_NE(shatter, nullptr);
    EXPECT_EQ(ShatterEffect::Instance(), shatter);  // one shared instance

    shatter->Shatter(crate);
    EXPECT_FALSE(crate->activeSelf());
    // A list of the test's own, so the pieces of the first call can still be checked after the
    // second.
    auto pieces = shatter->lastPieces();
    ASSERT_EQ(static_cast<int>(pieces.size()), shatter->pieces);
    for (auto& p : pieces) EXPECT_NE(p->GetComponent<Rigidbody>(), nullptr);

    shatter->Shatter(crate);  // already hidden: nothing more (the fist asks on every contact step)
    EXPECT_EQ(shatter->lastPieces().size(), pieces.size());

    engine.RunFrames(15);
    float spread = 0;
    // Sums each piece's distance from where the crate stood; the mean has to pass half a unit.
    for (auto& p : pieces) spread += Vector3::Distance(p->transform().position(), {0, 1, 0});
    EXPECT_GT(spread / static_cast<float>(pieces.size()), 0.5f);
    engine.RunFrames(120);
    // A handle tests false once its piece has been destroyed.
    for (auto& p : pieces) EXPECT_FALSE(p);
}
