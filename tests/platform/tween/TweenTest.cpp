// Tweens: easing, loops, completion and killing, time bases, targets, ordering, transform kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using namespace platform;

// Checks the curves against known points, then checks that every ease up to InOutElastic starts at
// 0 and ends at 1.
TEST(TweenEase, ValuesAtSamplePoints) {
    struct Case { Ease ease; float t; float expected; };
    // The in-out eases are sampled on both sides of the middle because each half has its own
    // formula: InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25 and 1 - 2 * 0.25^2 = 0.875 at 0.75. Back
    // and elastic leave the range 0 to 1 on the way, so a result below 0 or above 1 is valid
    // there.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::OutQuad, 0.25f, 0.4375f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.25f, 0.578125f},   {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.29289322f},    {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    // The loop walks the enum by number, so an ease added after InOutElastic would not be covered.
    // The ends need a check of their own: InExpo as 2^(10(t - 1)) gives the expected 0.03125 at
    // 0.5, but about 0.001 at 0, far outside the tolerance.
    for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-5f) << "ease " << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-5f) << "ease " << e;
    }
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

// A fixed frame length makes time countable: at 0.1 s, five frames put a one-second tween at its
// half.
EngineConfig framesOf(float seconds) {
    EngineConfig c;
    c.frameDelta = seconds;
    return c;
}

// Tweens are started without naming an engine. The tests that build a second Engine show that a
// tween runs on the one constructed last, which is this member unless a test makes its own.
struct TweenFixture : ::testing::Test {
    Engine engine{framesOf(0.1f)};
    float value = 0;
    int completions = 0;
    // Linear replaces the OutQuad default so that expected values are plain proportions: 10 in 1 s
    // moves 1 per frame. All tweens made here share value and completions, so a test that starts
    // several sees their combined effect.
    TweenPtr floatTween(float to, float duration) {
        return Tweens::ToFloat([this] { return value; }, [this](float v) { value = v; }, to, duration)
            ->SetEase(Ease::Linear)
            ->OnComplete([this] { ++completions; });
    }
    void frames(int n) { engine.RunFrames(n); }
};

TEST_F(TweenFixture, TweenRunsToItsEndOnceWithDefaultEase) {
    Tweens::ToFloat([this] { return value; }, [this](float v) { value = v; }, 10, 1)->OnComplete([this] { ++completions; });
    frames(5);
    EXPECT_NEAR(value, 7.5f, 1e-4f);  // out-quad at half time
    frames(5);
    EXPECT_FLOAT_EQ(value, 10);
    // Frames past the end would show a callback that fires more than once.
    frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, TweenCompleteJumpsToEndWithoutCallbackKillStopsInPlace) {
    TweenPtr a = floatTween(10, 1);
    frames(3);
    a->Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(a->IsActive());
    // Enough frames to pass the original end, so a tween that was still registered would have
    // fired its callback by now.
    frames(10);
    EXPECT_EQ(completions, 0);

    value = 0;
    TweenPtr b = floatTween(10, 1);
    frames(4);
    b->Kill();
    b->Kill();  // twice is harmless
    frames(10);
    EXPECT_NEAR(value, 4, 1e-4f);
    EXPECT_EQ(completions, 0);
    // A killed tween is inactive but not complete; the two states are told apart.
    EXPECT_FALSE(b->IsComplete());
}

TEST_F(TweenFixture, TweenLoops) {
    struct Case { LoopType type; int loops; int frames; float expected; bool done; };
    // Each pass lasts 10 frames. Yoyo after 12 frames is 2 frames into the way back, 10 - 2 = 8,
    // and two passes end at the start value 0. Restart after 13 is 3 frames into a new pass from
    // 0. Incremental adds each pass to the last, so 15 frames give 10 + 5 and three passes end at
    // 30.
    const Case cases[] = {
        {LoopType::Yoyo, 2, 5, 5, false},  {LoopType::Yoyo, 2, 12, 8, false}, {LoopType::Yoyo, 2, 25, 0, true},
        {LoopType::Yoyo, -1, 45, 5, false},  // forever: out and back, on its fifth pass
        {LoopType::Restart, 3, 13, 3, false}, {LoopType::Restart, 3, 35, 10, true},
        {LoopType::Incremental, 3, 15, 15, false}, {LoopType::Incremental, 3, 35, 30, true},
    };
    for (const Case& c : cases) {
        Engine local{framesOf(0.1f)};
        value = 0;
        completions = 0;
        TweenPtr t = floatTween(10, 1)->SetLoops(c.loops, c.type);
        local.RunFrames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3f) << static_cast<int>(c.type) << " x" << c.loops << " after " << c.frames;
        EXPECT_EQ(!t->IsActive(), c.done);
        // Completion belongs to the whole tween: the end of a single pass does not count.
        EXPECT_EQ(completions, c.done ? 1 : 0);
    }
}

TEST_F(TweenFixture, TweenRealTimeRunsAtTimeScaleZeroGameTimeWaits) {
    float game = 0;
    engine.set_timeScale(0);
    // SetUpdate(true) puts the tween on real time. The other tween has the same length and would
    // also be finished after six frames if it did not follow the time scale.
    floatTween(1, 0.5f)->SetUpdate(true);
    Tweens::ToFloat([&] { return game; }, [&](float v) { game = v; }, 1, 0.5f);
    frames(6);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(game, 0);
}

TEST_F(TweenFixture, TweenTimeScaleEaseBackSetsFixedStepOnEveryUpdate) {
    engine.set_timeScale(0.025f);
    // On game time this tween would be slowed by the very scale it raises: its first frame would
    // advance 0.1 * 0.025 = 0.0025 s. The update callback must also run after the last write, or
    // the fixed step would stay below 0.02.
    TweenPtr t = Tweens::TimeScale(1, 0.1f)->SetUpdate(true)->OnUpdate([this] {
        engine.set_fixedDeltaTime(engine.timeScale() * 0.02f);
    });
    frames(2);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);
    EXPECT_FLOAT_EQ(engine.fixedDeltaTime(), 0.02f);
}

TEST_F(TweenFixture, TweenDestroyedTargetEndsSilently) {
    GameObject* go = engine.CreateGameObject("label");
    TweenPtr move = Tweens::LocalMove(&go->transform(), {5, 0, 0}, 1)->OnComplete([this] { ++completions; });
    // The setter of this tween never touches the object; SetTarget alone ties its life to it.
    TweenPtr custom = floatTween(10, 1)->SetTarget(go);
    frames(2);
    Destroy(go);
    frames(20);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(custom->IsActive());
    EXPECT_EQ(completions, 0);
    move->Complete();  // on a dead target: nothing is written
    custom->Kill(true);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenFixture, TweenRepeatedDestroyOnCompleteIsSafe) {
    // A bar that starts a shrink every frame until it is gone, each shrink destroying it at its end.
    GameObject* bar = engine.CreateGameObject("bar");
    // Turns false once the bar is destroyed, which ends the loop before bar is dereferenced again.
    Ref<GameObject> alive(bar);
    int started = 0;
    for (int i = 0; i < 8 && alive; ++i) {
        Tweens::Scale(&bar->transform(), 0, 0.3f)->OnComplete([this, bar] {
            ++completions;
            Destroy(bar);
        });
        ++started;
        frames(1);
    }
    frames(10);
    EXPECT_FALSE(alive);
    // A shrink lasts three frames. The first ends in the third pass and destroys the bar while the
    // second and third are still running, so a fourth is never started.
    EXPECT_EQ(started, 3);
    EXPECT_EQ(completions, 1);  // the rest end silently with their target
    EXPECT_EQ(TweenSystem::Of(engine).activeCount(), 0);
}

TEST_F(TweenFixture, TweenZeroLengthAppliesAtOnceAndCompletesAtFirstUpdate) {
    floatTween(3, 0);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(completions, 0);
    frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, TweenDelayCapturesStartWhenItBegins) {
    Engine quarters{framesOf(0.25f)};
    floatTween(10, 1)->SetDelay(0.5f);
    quarters.RunFrames(1);
    EXPECT_FLOAT_EQ(value, 0);
    value = 5;  // written during the delay: the tween starts from here
    // The delay uses two frames of 0.25 s, so four frames in all leave 0.5 s of tweening: halfway
    // from 5 to 10 is 7.5. A start value captured at creation would give 5 instead.
    quarters.RunFrames(3);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenFixture, TweenConcurrentOnOnePropertyUpdateInStartOrder) {
    floatTween(10, 1);
    floatTween(-10, 1);
    frames(1);
    // The first writes 1; the second then starts from that 1 and writes last.
    EXPECT_NEAR(value, 1 - 1.1f, 1e-4f);
    frames(4);
    EXPECT_NEAR(value, 1 - 5.5f, 1e-4f);
}

TEST_F(TweenFixture, TweenRestartedEveryFrameStartsFromCurrentValue) {
    TweenPtr t;
    for (int i = 0; i < 3; ++i) {
        if (t) t->Kill();
        t = floatTween(10, 1);
        frames(1);
    }
    // 0 -> 1 -> 1.9 -> 2.71: each restart moves a tenth of what is left.
    EXPECT_NEAR(value, 2.71f, 1e-4f);
}

TEST_F(TweenFixture, TweenCallbacksChainAndKillByTarget) {
    GameObject* go = engine.CreateGameObject("panel");
    Transform* tr = &go->transform();
    std::vector<float> seen;
    // The second tween is started from inside the first one's completion callback. Both callbacks
    // refer to the local vector, so both must finish within this test; they need four frames and
    // get six.
    Tweens::ScaleY(tr, 2, 0.2f)->SetEase(Ease::Linear)->OnComplete([tr, &seen] {
        seen.push_back(tr->localScale().y);
        Tweens::ScaleY(tr, 0, 0.2f)->SetEase(Ease::Linear)->OnComplete([tr, &seen] { seen.push_back(tr->localScale().y); });
    });
    frames(6);
    EXPECT_EQ(seen, (std::vector<float>{2, 0}));
    EXPECT_FLOAT_EQ(tr->localScale().x, 1);

    Tweens::LocalMoveX(tr, 4, 1);
    Tweens::Scale(tr, 3, 1);
    floatTween(1, 1);
    frames(1);
    // Kill returns how many tweens it ended. The finished ScaleY tweens no longer count, and the
    // float tween has no target, so it survives.
    EXPECT_EQ(Tweens::Kill(tr), 2);
    EXPECT_EQ(TweenSystem::Of(engine).activeCount(), 1);
}

TEST_F(TweenFixture, TweenEulerShortestWayVersusBeyond360) {
    Transform* a = &engine.CreateGameObject("a")->transform();
    Transform* b = &engine.CreateGameObject("b")->transform();
    Tweens::LocalRotate(a, {0, 360, 0}, 1)->SetEase(Ease::Linear);
    Tweens::LocalRotate(b, {0, 360, 0}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    frames(5);
    // A turn to 360 ends where it began, so the shortest way is not to move at all, while the
    // other mode is at 180 by half time.
    EXPECT_NEAR(Quaternion::Angle(a->localRotation(), Quaternion::Identity()), 0, 0.1f);
    EXPECT_NEAR(b->localEulerAngles().y, 180, 0.1f);

    // The shortest way from 350 to 10 passes 0, not 180.
    Transform* c = &engine.CreateGameObject("c")->transform();
    c->set_localEulerAngles({0, 350, 0});
    Tweens::LocalRotate(c, {0, 10, 0}, 1)->SetEase(Ease::Linear);
    frames(5);
    // DeltaAngle wraps, so a reading just under 360 also counts as close to 0.
    EXPECT_NEAR(Mathf::DeltaAngle(0, c->localEulerAngles().y), 0, 0.1f);
}

TEST_F(TweenFixture, TweenUiFadeKeepsColourAndFillTargetsTheImage) {
    GameObject* go = engine.CreateGameObject("damage");
    auto* img = go->AddComponent<Image>();
    img->color = Color(1, 0, 0, 0.5f);
    Tweens::Fade(img, 0, 1)->SetEase(Ease::Linear);
    Tweens::FillAmount(img, 0, 1)->SetEase(Ease::Linear);
    frames(5);
    EXPECT_NEAR(img->color.a, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(img->color.r, 1);
    EXPECT_NEAR(img->get_fillAmount(), 0.5f, 1e-4f);
    // Both tweens are registered on the Image component itself, so killing by that pointer finds
    // them.
    EXPECT_EQ(Tweens::Kill(img), 2);
}
