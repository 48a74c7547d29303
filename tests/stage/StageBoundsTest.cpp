// The stage holds the player and the bodies: walking the joystick against any edge for 20 seconds
// leaves the player standing on the floor inside the walls, and a dead body flung at a wall far
// harder than any punch throws it falls back onto the floor.
#include <gtest/gtest.h>

#include "enemy/ragdoll/RagController.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "player/PlayerController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

TEST(StageBounds, PlayerWalkingIntoAnEdgeStaysOnTheStage) {
    struct Case {
        const char* what;
        float dx, dy;  // joystick drag, screen pixels from where the finger went down (the side turns)
        bool reachesWall;
    };
    const Case cases[] = {{"back", 0, -100, true}, {"forward, past the enemy", 0, 100, true},
                          {"forward while turning", 30, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::GameHarness h(support::ShippedAssets());
        h.prefs().SetInt("isSegmented", 1);
        h.prefs().SetString("StageChange", "On");
        h.LoadScene("Boot");
        h.Step(2);
        GameObject* player = h.engine().Find("Player");
        ASSERT_NE(player, nullptr);
        // Locked on, the view and with it "forward" turn to the enemy; this is about the walls.
        player->GetComponent<game::PlayerController>()->maxLockOnDistance = 0;
        h.Touch(0, TouchPhase::Began, 270, 250);
        h.Step();
        const double start = Time::time();
        float farthest = 0;
        while (Time::time() - start < 20.0) {
            h.Touch(0, TouchPhase::Moved, 270 + c.dx, 250 + c.dy);
            h.Step();
            const Vector3 p = player->transform().position();
            farthest = std::max({farthest, std::abs(p.x), std::abs(p.z)});
            ASSERT_LT(std::abs(p.x), 16.0f) << "frame at " << Time::time() - start << " s";
            ASSERT_LT(std::abs(p.z), 16.0f) << "frame at " << Time::time() - start << " s";
            ASSERT_GT(p.y, -0.5f);
        }
        if (c.reachesWall) EXPECT_GT(farthest, 14.5f);  // it did walk into the wall
    }
}

TEST(StageBounds, BodyFlungAtAWallLandsOnTheStage) {
    const Vector3 throws[] = {{0, 6, 22}, {-22, 8, 0}, {16, 10, -16}};
    for (const Vector3& v : throws) {
        SCOPED_TRACE(::testing::Message() << v.x << " " << v.y << " " << v.z);
        support::GameHarness h(support::ShippedAssets());
        h.prefs().SetInt("isSegmented", 1);
        h.LoadScene("Boot");
        h.Step(2);
        h.StepPhysics(5);  // placed and released
        GameObject* enemy = h.engine().FindWithTag("Enemy");
        ASSERT_NE(enemy, nullptr);
        auto* rag = enemy->GetComponent<game::RagController>();
        rag->DeadAction(enemy->transform().position());
        for (auto& part : rag->rigidbodies)
            if (part) part->set_velocity(v);
        h.StepSeconds(4);
        for (auto& part : rag->rigidbodies) {
            if (!part) continue;
            const Vector3 p = part->transform().position();
            EXPECT_LT(std::abs(p.x), 16.0f) << part->gameObject()->name();
            EXPECT_LT(std::abs(p.z), 16.0f) << part->gameObject()->name();
            EXPECT_GT(p.y, -0.2f) << part->gameObject()->name();
            EXPECT_LT(p.y, 2.5f) << part->gameObject()->name();  // lying on the floor, not on a roof
        }
    }
}

}  // namespace
