#pragma once
// Small scenes for the player's tests, built in code on the headless harness (with the source
// assets, so the "Player" layer and the "HitEffect" resource are the game's own).
#include <string>

#include "enemy/ragdoll/RagController.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "support/GameHarness.h"

namespace game {
class HitHandController;
class PlayerController;
class DetectionCube;
}  // namespace game

namespace playertest {


// The main camera at `at`, looking along +z unless rotated.
platform::Camera* AddMainCamera(support::GameHarness& h, platform::Vector3 at = {}, platform::Vector3 euler = {});

// A box collider, optionally with a body (kinematic, no gravity).
platform::GameObject* AddBox(support::GameHarness& h, const std::string& name, platform::Vector3 at,
                             platform::Vector3 size, const std::string& tag = "Untagged", int layer = 0,
                             bool withBody = false);

// The fist under a parent that holds its rest pose, with "HitTagManager" listing `tags`.
struct Fist {
    platform::GameObject* parent = nullptr;
    platform::GameObject* hand = nullptr;
    game::HitHandController* controller = nullptr;
};
Fist AddFist(support::GameHarness& h, std::vector<std::string> tags = {"Props"},
             platform::Vector3 parentAt = {0.3f, -0.4f, 0.2f}, platform::Vector3 parentEuler = {0, 20, 0});

// An enemy reduced to what the player reads: a root tagged "Enemy" with a (dormant) RagController,
// its trunk body, and one layer-8 part with a collider, a PartsController and the core's sensor.
struct Enemy {
    platform::GameObject* root = nullptr;
    platform::GameObject* part = nullptr;  // the trunk: body, core and collider in one
    game::RagController* rag = nullptr;
};
// A dynamic part (no gravity) is what a ragdoll's part is while it follows its dummy.
Enemy AddEnemy(support::GameHarness& h, const std::string& name, platform::Vector3 at, bool dynamicPart = false);

// The player on a floor: character controller, spot light child, front sensor child, and the
// "FJ" stick (no UI around it; tests set its axes).
struct Player {
    platform::GameObject* root = nullptr;
    game::PlayerController* controller = nullptr;
    game::DetectionCube* sensor = nullptr;
    platform::Light* spot = nullptr;
};
Player AddPlayer(support::GameHarness& h, platform::Vector3 at = {0, 0, 0}, float maxLockOnDistance = 6);

}  // namespace playertest
