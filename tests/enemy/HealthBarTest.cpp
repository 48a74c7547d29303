// The enemy's health bar on the shipped enemy template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "enemy/behaviour/EnemyController.h"
#include "enemy/ragdoll/EnemyPamas.h"
#include "enemy/ragdoll/HPBarController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;
using game::HPBarController;

// The shipped enemy on its own, with a player to face; `hp` replaces its hit points before it starts.
struct BarScene {
    support::GameHarness h{support::ShippedAssets()};
    GameObject* enemy = nullptr;
    game::RagController* rag = nullptr;
    GameObject* bar = nullptr;
    explicit BarScene(int hp = -1) {
        h.Create("Player")->transform().set_position(Vector3(0, 0, -3));
        GameObject* floor = h.Create("Floor");
        floor->transform().set_position(Vector3(0, -0.5f, 0));
        floor->AddComponent<BoxCollider>()->size = Vector3(20, 1, 20);
        enemy = h.engine().Instantiate(*Assets::Load<Prefab>("enemies/Enemy.json"));
        rag = enemy->GetComponent<game::RagController>();
        if (hp >= 0) enemy->GetComponent<game::EnemyPamas>()->HP = hp;
        bar = h.engine().Find("Enemy/HPBar");
        h.Step();
    }
    float alpha() const { return bar->GetComponent<CanvasGroup>()->alpha; }
    float fill() const { return bar->GetComponent<HPBarController>()->hpBar->get_fillAmount(); }
};

TEST(HealthBar, HiddenAtFullHealthThenEasesToTheRemainingFraction) {
    BarScene s;
    ASSERT_NE(s.bar, nullptr);
    EXPECT_EQ(s.bar->GetComponent<HPBarController>()->hp, 3);
    EXPECT_EQ(s.alpha(), 0.0f);
    EXPECT_EQ(s.fill(), 1.0f);
    s.h.Step(10);
    EXPECT_EQ(s.alpha(), 0.0f);

    s.rag->HitDamage(s.rag->head->gameObject());
    s.h.Step();
    EXPECT_EQ(s.alpha(), 1.0f);
    EXPECT_GT(s.fill(), 0.9f);
    s.h.StepSeconds(0.3);
    EXPECT_NEAR(s.fill(), 2.0f / 3.0f, 0.01f);
}

// Up close to the camera the bar stays the size it has 6 units away, and it still shrinks at death.
TEST(HealthBar, NearTheCameraItIsNoLargerOnScreenThanSixUnitsAway) {
    BarScene s;
    s.h.Step(120);  // the body has slumped and the bar come to rest
    GameObject* eye = s.h.Create("Main Camera");
    eye->set_tag("MainCamera");
    Camera* camera = eye->AddComponent<Camera>();
    Transform& frame = s.bar->transform().Find("Frame")->gameObject()->transform();
    auto onScreenHeight = [&](float depth) {
        const Vector3 at = frame.position();
        eye->transform().set_position(at + s.bar->transform().forward() * depth);
        eye->transform().set_rotation(Quaternion::LookRotation(at - eye->transform().position()));
        s.h.Step();
        const Vector3 top = camera->WorldToScreenPoint(frame.TransformPoint(Vector3(0, 8, 0)));
        const Vector3 bottom = camera->WorldToScreenPoint(frame.TransformPoint(Vector3(0, -8, 0)));
        return top.y - bottom.y;
    };
    const float atSix = onScreenHeight(6);
    EXPECT_NEAR(atSix, 0.16f * 960 / (2 * 6 * std::tan(30 * 3.14159265f / 180)), 1.0f);
    for (float depth : {0.5f, 1.5f, 3.0f}) EXPECT_NEAR(onScreenHeight(depth), atSix, 0.03f * atSix) << depth;
    EXPECT_NEAR(onScreenHeight(12), atSix / 2, 0.03f * atSix);

    onScreenHeight(2);
    s.rag->DeadAction(s.rag->head->transform().position());
    s.h.StepSeconds(0.05);
    EXPECT_LT(s.bar->transform().localScale().x, 0.01f);
}

TEST(HealthBar, TrailsTheHeadFacingThePlayerAndShrinksAwayAtDeath) {
    BarScene s;
    const Vector3 offset = s.bar->GetComponent<HPBarController>()->offset;
    // The body slumps onto the floor; the bar follows at 0.1 a frame at most, then rests on it.
    float fastest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const Vector3 before = s.bar->transform().position();
        s.h.Step();
        fastest = std::max(fastest, Vector3::Distance(before, s.bar->transform().position()));
    }
    const Vector3 head = s.rag->head->transform().position();
    EXPECT_LE(fastest, 0.1001f);
    EXPECT_LT(Vector3::Distance(s.bar->transform().position(), head + offset), 0.01f);
    const Vector3 toPlayer = Vector3(0, 0, -3) - s.bar->transform().position();
    EXPECT_GT(Vector3::Dot(s.bar->transform().forward(), Vector3(toPlayer.x, 0, toPlayer.z).normalized()), 0.99f);

    s.rag->DeadAction(head);
    s.h.StepSeconds(0.05);
    EXPECT_LT(s.bar->transform().localScale().x, 0.01f);
    s.h.StepSeconds(0.2);
    EXPECT_EQ(s.h.engine().Find("Enemy/HPBar"), nullptr);
}

// A bar left a unit behind catches up with the head at exactly a tenth of a unit a frame.
TEST(HealthBar, CatchesUpWithTheHeadAtATenthOfAUnitAFrame) {
    BarScene s;
    s.h.Step(120);  // the body has slumped and the bar come to rest
    const Vector3 rest = s.bar->transform().position();
    s.bar->transform().set_position(rest + Vector3(0.6f, -0.8f, 0));
    for (int frame = 0; frame < 8; ++frame) {
        const Vector3 before = s.bar->transform().position();
        s.h.Step();
        EXPECT_NEAR(Vector3::Distance(before, s.bar->transform().position()), 0.1f, 2e-3f) << frame;
    }
    s.h.Step(3);
    const Vector3 target = s.rag->head->transform().position() + s.bar->GetComponent<HPBarController>()->offset;
    EXPECT_LT(Vector3::Distance(s.bar->transform().position(), target), 0.01f);
}

// An enemy close to the camera: its bar and its name label (with the first-run flags) are drawn
// whole inside the screen, and back at their places once the camera draws away.
TEST(HealthBar, UpCloseTheBarAndTheNameStayOnScreen) {
    BarScene s;
    s.h.prefs().SetString("isNameDisplay", "NameDisplay");
    s.h.prefs().SetString("isGauge", "GaugeOff");
    s.h.Step(120);  // the label is made on the next physics step; the body has slumped
    GameObject* name = s.enemy->GetComponent<game::EnemyController>()->nameCanvas.get();
    ASSERT_NE(name, nullptr);
    Transform& frame = s.bar->transform().Find("Frame")->gameObject()->transform();
    GameObject* eye = s.h.Create("Main Camera");
    eye->set_tag("MainCamera");
    Camera* camera = eye->AddComponent<Camera>();
    const Vector3 head = s.enemy->transform().position() + Vector3(0, 1.6f, 0);  // of an enemy standing there

    struct Case {
        const char* name;
        Vector3 from;  // the camera from the head, looking along +z
    };
    for (Case c : {Case{"close, on the right", {-0.25f, -0.6f, -1.5f}}, Case{"closer, seen from below", {-0.1f, -1.0f, -0.8f}},
                   Case{"close, on the left", {0.3f, -0.5f, -1.2f}}}) {
        SCOPED_TRACE(c.name);
        eye->transform().set_position(head + c.from);
        s.h.Step(2);
        int seen = 0;
        for (Transform* label : {&name->transform(), &frame}) {
            const Vector2 size = label->gameObject()->GetComponent<RectTransform>()->size();
            const Vector3 scale = label->lossyScale();
            const Vector3 at = label->position();
            if (camera->WorldToScreenPoint(at).z <= 0) continue;  // behind the camera: not drawn at all
            ++seen;
            const Vector3 left = camera->WorldToScreenPoint(at - Vector3(size.x * 0.5f * scale.x, 0, 0));
            const Vector3 right = camera->WorldToScreenPoint(at + Vector3(size.x * 0.5f * scale.x, 0, 0));
            const Vector3 top = camera->WorldToScreenPoint(at + Vector3(0, size.y * 0.5f * scale.y, 0));
            const Vector3 bottom = camera->WorldToScreenPoint(at - Vector3(0, size.y * 0.5f * scale.y, 0));
            EXPECT_GE(left.x, -0.5f) << label->name();
            EXPECT_LE(right.x, 540.5f) << label->name();
            EXPECT_LE(top.y, 960.5f) << label->name();
            EXPECT_GE(bottom.y, -0.5f) << label->name();
        }
        EXPECT_GE(seen, 1);
    }
    eye->transform().set_position(head + Vector3(0, 0, -8));
    s.h.Step(2);
    EXPECT_EQ(name->transform().localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(frame.localPosition(), Vector3(0, 0, 0));
    // An enemy out of view to the side keeps its name out of view with it.
    eye->transform().set_position(head + Vector3(-3, -0.5f, -2));
    s.h.Step(2);
    EXPECT_GT(camera->WorldToScreenPoint(name->transform().position()).x, 540);
    EXPECT_EQ(name->transform().localPosition(), Vector3(0, 2, 0));
}

TEST(HealthBar, NoHitPointsAtTheStartKeepTheBarHiddenWithOneWarning) {
    BarScene s(0);
    s.h.Step(5);
    EXPECT_EQ(s.alpha(), 0.0f);
    EXPECT_FALSE(std::isnan(s.fill()));
    int warnings = 0;
    for (const auto& line : s.h.log().lines())
        if (line.level == LogLevel::Warning && line.text.find("HPBarController") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
