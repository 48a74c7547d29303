// The shipped player template (fist, sensor and all) walking on a floor, and the shipped game
// scene's camera rig turning the view onto the enemy the player locks on to.
#include <filesystem>

#include <gtest/gtest.h>

#include "enemy/ragdoll/RagController.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"
#include "player/DetectionCube.h"
#include "player/FloatingJoystick.h"
#include "player/JoyStickColorController.h"
#include "player/PlayerController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// The shipped assets beside a scene of the test's own.
std::string AssetsWith(support::TempDir& dir, const std::string& scene, const std::string& json) {
    for (auto& entry : fs::directory_iterator(support::SourceAssets()))
        if (entry.path().filename() != "scenes")
            fs::create_directory_symlink(entry.path(), fs::path(dir.path()) / entry.path().filename());
    fs::create_directories(fs::path(dir.path()) / "scenes");
    support::WriteText(dir / ("scenes/" + scene + ".json"), json);
    return dir.path();
}

TEST(ShippedPlayer, WalksFiveUnitsASecondStraightAheadWithTheFistAtRest) {
    support::TempDir assets;
    support::HarnessOptions o;
    o.assetsDir = AssetsWith(assets, "Walk", R"json({"objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "scale": [60, 1, 60], "components": [{"type": "BoxCollider"}]},
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -4], "rotation": [20, 0, 0],
       "components": [{"type": "Camera"}]},
      {"template": "player/Player.json", "name": "Player"}
    ]})json");
    support::GameHarness h(o);
    h.LoadScene("Walk");
    auto* stick = h.Create("FJ")->AddComponent<game::FloatingJoystick>();
    h.StepPhysics(5);
    stick->SetJoystickPosition(0, 1);
    h.StepPhysics(2);
    Transform& player = h.engine().Find("Player")->transform();
    const Vector3 from = player.position();
    h.StepPhysics(50);
    const Vector3 d = player.position() - from;
    EXPECT_NEAR(d.z, 5.0f, 0.25f);
    EXPECT_NEAR(d.x, 0, 0.25f);  // no veer off to the side
}

// Level 1 with every enemy of the first stage; the player starts turned towards the one on the
// right, beyond the edge of the view that the unturned camera would show.
TEST(ShippedCamera, TheLockedOnEnemyStandsInTheMiddleThirdOfTheScreen) {
    support::GameHarness h(support::ShippedAssets());
    h.prefs().SetInt("isSegmented", 1);
    h.prefs().SetString("StageChange", "Off");
    h.LoadScene("HandPhysics");
    GameObject* player = h.engine().Find("Player");
    player->transform().set_rotation(Quaternion::Euler(0, 45, 0));
    h.StepPhysics(150);
    auto* pc = player->GetComponent<game::PlayerController>();
    GameObject* locked = pc->LockedEnemy();
    ASSERT_TRUE(locked) << "no enemy locked on";
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    auto* rc = locked->GetComponent<game::RagController>();
    const Vector3 screen = camera->WorldToScreenPoint(rc->body2->position());
    const float w = static_cast<float>(Screen::width());
    EXPECT_GT(screen.z, 0);
    EXPECT_GT(screen.x, w / 3) << locked->name();
    EXPECT_LT(screen.x, 2 * w / 3) << locked->name();
}

// "HandFollow" "Track": the stick's picture at rest shows, and clears while an enemy is engaged;
// any other value leaves it as authored. Nothing else may re-colour it.
TEST(ShippedJoystick, TheTrackedStickPictureClearsWhileAnEnemyIsEngaged) {
    for (const char* follow : {"Track", "Default"}) {
        SCOPED_TRACE(follow);
        support::GameHarness h(support::ShippedAssets());
        h.prefs().SetInt("isSegmented", 1);
        h.prefs().SetString("HandFollow", follow);
        h.LoadScene("HandPhysics");
        h.Step(3);
        const auto sticks = h.engine().FindObjectsOfType<game::JoyStickColorController>();
        ASSERT_EQ(sticks.size(), 1u);
        Image* image = sticks[0]->GetComponent<Image>();
        ASSERT_TRUE(image);
        const Color authored = sticks[0]->initColor;
        EXPECT_GT(authored.a, 0.1f);
        auto* pc = h.engine().Find("Player")->GetComponent<game::PlayerController>();
        pc->dc->isDetected = 0;
        h.StepPhysics(3);
        EXPECT_TRUE(image->gameObject()->activeInHierarchy());
        EXPECT_EQ(image->color, authored);  // seen
        pc->dc->isDetected = 1;
        h.StepPhysics(3);
        EXPECT_EQ(image->color.a, std::string(follow) == "Track" ? 0.0f : authored.a);
        pc->dc->isDetected = 0;
        h.StepPhysics(3);
        EXPECT_EQ(image->color, authored);
    }
}

}  // namespace
