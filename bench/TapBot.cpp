#include "TapBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Game.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"
#include "support/BotSteer.h"

namespace bench {

using namespace platform;

namespace {
constexpr float kStickX = 270, kStickY = 200;  // where the joystick finger goes down
constexpr int kTapEvery = 14;                  // frames between taps
}  // namespace

void TapBot::Frame() {
    Engine& engine = game_.engine();
    GameObject* playerObject = engine.Find("Player");
    Camera* camera = Camera::main();
    auto* pc = playerObject ? playerObject->GetComponent<game::PlayerController>() : nullptr;
    if (!pc || !camera || pc->isDead) return Idle();
    game::RagController* target = Target(*pc);
    if (!target) return Idle();

    const support::BotSteer steer = support::SteerTowards(playerObject->transform().position(), playerObject->transform().forward(),
                                                          target->body2->position(), pc->LockedEnemy() != nullptr);
    if (!steer.inReach) return Stick(steer.dx, steer.dy);
    Release();
    if (++tapClock_ % kTapEvery == 0) {
        const Vector3 s = camera->WorldToScreenPoint(target->body2->position());
        if (s.z > 0) {
            game_.input().FeedTouch(1, TouchPhase::Began, s.x, s.y);
            pendingUp_ = {s.x, s.y};
            upIn_ = 2;
        }
    }
    if (upIn_ > 0 && --upIn_ == 0) game_.input().FeedTouch(1, TouchPhase::Ended, pendingUp_.x, pendingUp_.y);
}

// The enemy the player is locked on to, whom it faces; else the nearest live one.
game::RagController* TapBot::Target(game::PlayerController& pc) const {
    auto live = [](GameObject* go) -> game::RagController* {
        auto* r = go ? go->GetComponent<game::RagController>() : nullptr;
        return r && r->isDead == 0 && r->body2 && go->activeInHierarchy() ? r : nullptr;
    };
    if (game::RagController* locked = live(pc.LockedEnemy())) return locked;
    const Vector3 p = pc.transform().position();
    game::RagController* best = nullptr;
    float bestD = std::numeric_limits<float>::infinity();
    for (GameObject* go : game_.engine().FindGameObjectsWithTag("Enemy")) {
        game::RagController* r = live(go);
        if (!r) continue;
        const float d = Vector3::Distance(p, r->body2->position());
        if (d < bestD) bestD = d, best = r;
    }
    return best;
}

void TapBot::Stick(float dx, float dy) {
    if (!stickDown_) {
        game_.input().FeedTouch(0, TouchPhase::Began, kStickX, kStickY);
        stickDown_ = true;
        return;
    }
    game_.input().FeedTouch(0, TouchPhase::Moved, kStickX + dx, kStickY + dy);
}

void TapBot::Release() {
    if (stickDown_) game_.input().FeedTouch(0, TouchPhase::Ended, kStickX, kStickY);
    stickDown_ = false;
}

void TapBot::Idle() {
    Release();
    if (upIn_ > 0 && --upIn_ == 0) game_.input().FeedTouch(1, TouchPhase::Ended, pendingUp_.x, pendingUp_.y);
}

}  // namespace bench
