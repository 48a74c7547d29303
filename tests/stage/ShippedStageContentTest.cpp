// What the shipped stages hold for the player to meet: buildings and large props that hide an
// enemy from the lock-on, jars that a punch shatters.
#include <gtest/gtest.h>

#include "enemy/ragdoll/RagController.h"
#include "platform/core/Core.h"
#include "platform/effects/ShatterEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Render.h"
#include "player/isExplodable.h"
#include "player/PlayerController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

// A stage as authored, with every enemy of its template ("StageChange" "Off").
void LoadStage(support::GameHarness& h, int stage) {
    h.LoadScene("Boot");
    h.Step(3);
    h.prefs().SetString("StageChange", "Off");
    h.prefs().SetInt("stageLevel", stage);
    h.LoadScene("HandPhysics");
    h.Step(3);
}

void PlacePlayer(GameObject* player, Vector3 at, float yaw) {
    player->transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
}

// The city's west tower (x -15..-12, z 1.5..4.5) stands between the player south of it and the
// one enemy left on the stage, moved north of it.
TEST(ShippedOccluders, AnEnemyBehindTheCitysTowerIsNeitherLockedNorKept) {
    support::GameHarness h(support::ShippedAssets(3));
    LoadStage(h, 0);
    GameObject* stage = h.engine().Find("Stage");
    ASSERT_TRUE(stage);
    Transform* city = stage->transform().GetChild(0);
    for (const char* other : {"Group1", "Group3"}) city->Find(other)->gameObject()->SetActive(false);
    Transform* group = city->Find("Group2");
    group->set_position(Vector3(-13.5f, 0, 7.5f));
    GameObject* player = h.engine().Find("Player");
    auto* pc = player->GetComponent<game::PlayerController>();

    PlacePlayer(player, Vector3(-14.3f, 0, -1), 0);  // facing north, the tower in between
    h.StepPhysics(20);
    EXPECT_EQ(pc->LockedEnemy(), nullptr);
    EXPECT_TRUE(h.log().Contains("RayCast Block Hit: Block"));

    PlacePlayer(player, Vector3(-10.5f, 0, 7.5f), -90);  // beside it, in the open
    h.StepPhysics(10);
    ASSERT_NE(pc->LockedEnemy(), nullptr);
    EXPECT_EQ(pc->LockedEnemy()->transform().parent(), group);

    PlacePlayer(player, Vector3(-14.3f, 0, -1), 0);  // behind the tower again
    h.StepPhysics(5);
    EXPECT_EQ(pc->LockedEnemy(), nullptr);
    EXPECT_TRUE(h.log().Contains("Lock-on target is blocked. Lock released."));
}

// The player turns to a jar beside the start and taps it: the fist flies there and the scene's
// one shatter effect breaks it into pieces that look like it.
TEST(ShippedBreakables, EveryStageWithJarsLetsAPunchShatterOne) {
    for (int stage : {0, 1, 5}) {
        SCOPED_TRACE(stage);
        support::GameHarness h(support::ShippedAssets(3));
        LoadStage(h, stage);
        GameObject* stageRoot = h.engine().Find("Stage")->transform().GetChild(0)->gameObject();
        for (Transform* child : stageRoot->transform().children())
            if (child->gameObject()->GetComponentInChildren<game::RagController>()) child->gameObject()->SetActive(false);
        const auto jars = h.engine().FindObjectsOfType<game::isExplodable>();
        ASSERT_EQ(jars.size(), 2u);
        const auto shatters = h.engine().FindObjectsOfType<ShatterEffect>();
        ASSERT_EQ(shatters.size(), 1u);  // the scene's own, before anything broke
        GameObject* jar = jars[0]->gameObject();
        const Vector3 at = jar->transform().position();
        GameObject* player = h.engine().Find("Player");
        PlacePlayer(player, Vector3(at.x, 0, at.z - 2.5f), 0);  // facing it from 2.5 units
        h.StepPhysics(60);  // the camera catches up
        const Vector3 screen = Camera::main()->WorldToScreenPoint(at);
        ASSERT_GT(screen.z, 0);
        h.Tap(screen.x, screen.y);
        h.StepPhysics(20);
        EXPECT_FALSE(jar->activeSelf());
        const auto& pieces = shatters[0]->lastPieces();
        ASSERT_FALSE(pieces.empty());
        auto* look = jar->GetComponentInChildren<MeshRenderer>(true);
        auto* piece = pieces[0] ? pieces[0]->GetComponent<RendererComponent>() : nullptr;
        ASSERT_TRUE(look && piece);
        EXPECT_EQ(piece->sharedMaterial(), look->sharedMaterial());
        EXPECT_EQ(h.engine().FindObjectsOfType<ShatterEffect>().size(), 1u);
    }
}

}  // namespace
