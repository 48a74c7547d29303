#include "TapBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Game.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"
#include "support/BotSteer.h"

namespace bench {

using namespace platform;

namespace {
constexpr float kStickX = 270, kStickY = 200;  // where the joystick finger goes down
constexpr int kTapEvery = 14;                  // frames between taps
constexpr int kStuckAfter = 60;                // frames in place that mean a wall in the way
constexpr float kStuckStep = 0.3f;             // nearer than this to where the count began is in place
constexpr float kLookHeight = 1.0f;            // the sight lines run this high over the feet

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// No wall or other fixed solid on the line between the two, at chest height (bodies that move do
// not count).
bool InPlainSight(Vector3 from, Vector3 to) {
    from.y = to.y = std::max(from.y, to.y) + kLookHeight;
    const Vector3 d = to - from;
    const float length = d.magnitude();
    if (length < 1e-4f) return true;
    for (const RaycastHit& hit : Physics::RaycastAll(from, d / length, length))
        if (hit.collider && !hit.collider->isTrigger && !hit.rigidbody) return false;
    return true;
}

// Where to come in from: a spot near the enemy with the enemy in plain sight, preferring one the
// player can walk to straight.
Vector3 PickWaypoint(Vector3 player, Vector3 enemy) {
    Vector3 best = enemy;
    float bestScore = std::numeric_limits<float>::infinity();
    for (float radius : {2.5f, 4.0f})
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * 6.2831855f / 16;
            const Vector3 spot(enemy.x + radius * std::sin(a), player.y, enemy.z + radius * std::cos(a));
            if (!InPlainSight(enemy, spot)) continue;
            const float score = Vector3::Distance(Flat(player), Flat(spot)) + (InPlainSight(player, spot) ? 0 : 100);
            if (score < bestScore) bestScore = score, best = spot;
        }
    return best;
}
}  // namespace

void TapBot::Frame() {
    Engine& engine = game_.engine();
    GameObject* playerObject = engine.Find("Player");
    auto* pc = playerObject ? playerObject->GetComponent<game::PlayerController>() : nullptr;
    if (!pc || !Camera::main() || pc->isDead) return Idle();
    game::RagController* target = Target(*pc);
    if (!target) return Idle();

    const Vector3 pos = playerObject->transform().position();
    // In place: not 0.3 away from where it stood when the count began.
    const bool still = Vector3::Distance(Flat(pos), Flat(lastPos_)) < kStuckStep;
    if (!still) lastPos_ = pos;
    ++modeFrames_;
    auto enter = [this](Mode m) {
        mode_ = m;
        modeFrames_ = stuckFrames_ = 0;
    };
    const Vector3 enemy = target->body2->position();
    const bool locked = pc->LockedEnemy() != nullptr;

    if (mode_ == Mode::BackOff) {
        // Back along the line to the enemy, until the lock lets go (or the way behind ends).
        stuckFrames_ = still ? stuckFrames_ + 1 : 0;
        if ((!locked && modeFrames_ >= kStuckAfter) || stuckFrames_ >= kStuckAfter || modeFrames_ > 900) {
            waypoint_ = PickWaypoint(pos, enemy);
            enter(Mode::Detour);
        } else {
            return Walk(0, -100);
        }
    }
    if (mode_ == Mode::Detour) {
        // Done once there, or once the enemy is in plain sight and the lock has it again.
        const bool there = Vector3::Distance(Flat(pos), Flat(waypoint_)) < 0.7f;
        if (there || (locked && InPlainSight(pos, enemy)) || modeFrames_ > 600) {
            enter(Mode::Approach);
        } else {
            stuckFrames_ = still ? stuckFrames_ + 1 : 0;
            if (stuckFrames_ >= kStuckAfter) {
                enter(Mode::BackOff);
                return Walk(0, -100);
            }
            return Detour(*pc);
        }
    }
    Approach(*pc, *target);
    // Walking in place, or punching from where no punch can land.
    stuckFrames_ = still ? stuckFrames_ + 1 : 0;
    if (stuckFrames_ >= kStuckAfter && !InPlainSight(pos, enemy)) enter(Mode::BackOff);
}

void TapBot::Approach(game::PlayerController& pc, game::RagController& target) {
    Camera* camera = Camera::main();
    const Transform& player = pc.transform();
    const support::BotSteer steer =
        support::SteerTowards(player.position(), player.forward(), target.body2->position(), pc.LockedEnemy() != nullptr);
    if (!steer.inReach) return Walk(steer.dx, steer.dy);
    Release();
    if (++tapClock_ % kTapEvery == 0) {
        const Vector3 s = camera->WorldToScreenPoint(target.body2->position());
        if (s.z > 0) {
            game_.input().FeedTouch(1, TouchPhase::Began, s.x, s.y);
            pendingUp_ = {s.x, s.y};
            upIn_ = 2;
        }
    }
    if (upIn_ > 0 && --upIn_ == 0) game_.input().FeedTouch(1, TouchPhase::Ended, pendingUp_.x, pendingUp_.y);
}

// Walks to the waypoint: turn towards it, then walk (a lock-on turns the player by itself).
void TapBot::Detour(game::PlayerController& pc) {
    const Transform& player = pc.transform();
    const Vector3 to = Flat(waypoint_ - player.position());
    const float angle = Vector3::SignedAngle(Flat(player.forward()), to, Vector3::Up());
    const bool locked = pc.LockedEnemy() != nullptr;
    Walk(locked ? 0 : std::clamp(angle * 2.0f, -100.0f, 100.0f), locked || std::abs(angle) < 35 ? 100.0f : 0.0f);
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

void TapBot::Walk(float dx, float dy) {
    if (!stickDown_) {
        // The joystick follows one finger at a time: a stick pressed while the tap is still down
        // would be ignored for as long as it stays down.
        if (upIn_ > 0) {
            if (--upIn_ == 0) game_.input().FeedTouch(1, TouchPhase::Ended, pendingUp_.x, pendingUp_.y);
            return;
        }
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
