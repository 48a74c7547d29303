// The shipped game played by touches alone, for each "StageChange" segment and two seeds: a small
// bot reads where the enemies stand, walks the joystick towards the nearest one and taps it on the
// screen until it falls, through levels 1 to 3. On the way the melee enemies of level 2 must have
// struck and the rifle enemy of level 3 fired, and the front sensor must have been engaged when
// each enemy died.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "enemy/behaviour/EnemyController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/render/Camera.h"
#include "player/DetectionCube.h"
#include "player/PlayerController.h"
#include "player/PlayerHPController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

constexpr float kStickX = 270, kStickY = 200;  // where the joystick finger goes down
constexpr float kPunchRange = 3.0f;
constexpr float kNeck = 0.36f;

struct Tally {
    int meleeBlows = 0;       // "Damage!!" lines
    int bulletHits = 0;       // health lost with no blow logged in the same frame
    int shots = 0;            // bullets fired
    int deaths = 0;
    int engagedAtDeath = 0;   // deaths while the front sensor held an enemy on the frame before
    int sameAtDeath = 0;      // ... and that enemy was the one dying (one is engaged at a time)
    float worstHeadGap = 0;   // how far the neck stretches while a dead body is thrown
    int gameOvers = 0;
};

// Plays as a person would: one finger on the joystick, another tapping the enemy.
class Bot {
public:
    explicit Bot(support::GameHarness& h) : h_(h) {}

    void Frame(Tally& t) {
        GameObject* playerObject = h_.engine().Find("Player");
        Camera* camera = Camera::main();
        if (!playerObject || !camera) return Idle();
        auto* pc = playerObject->GetComponent<game::PlayerController>();
        // The enemy the player is locked on to, whom it faces; else the nearest.
        game::RagController* target = Locked(pc);
        if (!target) target = Nearest(playerObject->transform().position());
        Observe(pc, t);
        if (!target || pc->isDead) return Idle();

        const Vector3 p = playerObject->transform().position();
        const Vector3 e = target->body2->position();
        Vector3 to = e - p;
        to.y = 0;
        const float d = to.magnitude();
        Vector3 fwd = playerObject->transform().forward();
        fwd.y = 0;
        const float angle = Vector3::SignedAngle(fwd, to, Vector3::Up());
        const bool locked = pc->LockedEnemy() != nullptr;

        if (d > kPunchRange || std::abs(angle) > 35) {
            // Turn towards it (locked on, the player turns by itself), then walk up to it.
            const bool facing = locked || std::abs(angle) < 35;
            const float dx = locked ? 0 : std::clamp(angle * 2.0f, -100.0f, 100.0f);
            const float dy = d > kPunchRange && facing ? 100.0f : 0.0f;
            Stick(dx, dy);
            return;
        }
        Release();
        if (++tapClock_ % 14 == 0) {
            const Vector3 s = camera->WorldToScreenPoint(e);
            if (s.z > 0) {
                h_.Touch(1, TouchPhase::Began, s.x, s.y);
                pendingUp_ = {s.x, s.y};
                upIn_ = 2;
            }
        }
        if (upIn_ > 0 && --upIn_ == 0) h_.Touch(1, TouchPhase::Ended, pendingUp_.x, pendingUp_.y);
    }

private:
    static game::RagController* Locked(game::PlayerController* pc) {
        GameObject* locked = pc->LockedEnemy();
        auto* r = locked ? locked->GetComponent<game::RagController>() : nullptr;
        return r && r->isDead == 0 && r->body2 ? r : nullptr;
    }

    game::RagController* Nearest(Vector3 p) {
        game::RagController* best = nullptr;
        float bestD = std::numeric_limits<float>::infinity();
        for (GameObject* go : h_.engine().FindGameObjectsWithTag("Enemy")) {
            auto* r = go->GetComponent<game::RagController>();
            if (!r || r->isDead != 0 || !r->body2 || !go->activeInHierarchy()) continue;
            const float d = Vector3::Distance(p, r->body2->position());
            if (d < bestD) bestD = d, best = r;
        }
        return best;
    }

    void Observe(game::PlayerController* pc, Tally& t) {
        const int blows = h_.log().Count("Damage!!");
        const float hp = pc->phc ? pc->phc->hp : 100;
        if (pc != lastPlayer_) {
            lastPlayer_ = pc;
            lastHp_ = hp;
            dead_.clear();
        }
        if (hp < lastHp_ && blows == lastBlows_) ++t.bulletHits;
        t.meleeBlows = blows;
        lastBlows_ = blows;
        lastHp_ = hp;
        for (GameObject* b : h_.engine().FindGameObjectsWithTag("Bullet"))
            if (bullets_.insert(b->GetInstanceID()).second) ++t.shots;
        GameObject* engagedNow = pc->dc ? pc->dc->detectionPosition.get() : nullptr;
        for (GameObject* go : h_.engine().FindGameObjectsWithTag("Enemy")) {
            auto* r = go->GetComponent<game::RagController>();
            if (!r || !r->head || !r->body2) continue;
            const int id = go->GetInstanceID();
            if (r->isDead == 1) {
                if (!dead_.count(id)) {
                    dead_[id] = 0;
                    ++t.deaths;
                    t.engagedAtDeath += engagedBefore_ != nullptr;
                    t.sameAtDeath += r->ec && engagedBefore_ && engagedBefore_ == r->ec->core.get();
                }
                // The throw: until the head comes off as a prop (60 steps after the death).
                if (++dead_[id] < 70 && r->becomePropsBuffer < 60) {
                    // The head's pivot sits 0.36 above the chest's at rest, times the enemy's size.
                    Transform* group = r->transform().parent();
                    const float rest = kNeck * (group ? group->localScale().y : 1.0f);
                    t.worstHeadGap = std::max(t.worstHeadGap, Vector3::Distance(r->head->position(), r->body2->position()) - rest);
                }
            }
        }
        engagedBefore_ = engagedNow;
    }

    void Stick(float dx, float dy) {
        if (!stickDown_) {
            h_.Touch(0, TouchPhase::Began, kStickX, kStickY);
            stickDown_ = true;
            return;
        }
        h_.Touch(0, TouchPhase::Moved, kStickX + dx, kStickY + dy);
    }
    void Release() {
        if (stickDown_) h_.Touch(0, TouchPhase::Ended, kStickX, kStickY);
        stickDown_ = false;
    }
    void Idle() {
        Release();
        if (upIn_ > 0 && --upIn_ == 0) h_.Touch(1, TouchPhase::Ended, pendingUp_.x, pendingUp_.y);
    }

    support::GameHarness& h_;
    bool stickDown_ = false;
    int tapClock_ = 0;
    int upIn_ = 0;
    Vector2 pendingUp_;
    game::PlayerController* lastPlayer_ = nullptr;
    float lastHp_ = 100;
    int lastBlows_ = 0;
    GameObject* engagedBefore_ = nullptr;  // the sensor's engaged core on the previous frame
    std::map<int, int> dead_;  // frames seen dead
    std::set<int> bullets_;
};

struct Segment {
    const char* stageChange;
    uint64_t seed;
};

class ClearByInput : public ::testing::TestWithParam<Segment> {};

TEST_P(ClearByInput, LevelsOneToThreeFallToTouchesWhileTheEnemiesFightBack) {
    const Segment run = GetParam();
    support::GameHarness h(support::ShippedAssets(run.seed));
    h.LoadScene("Boot");  // the first launch writes the segment flags
    h.Step(3);
    h.prefs().SetString("StageChange", run.stageChange);
    h.Relaunch();
    h.LoadScene("Boot");

    Bot bot(h);
    std::map<int, Tally> byLevel;
    int frames = 0;
    while (h.prefs().GetInt("totalLevel", 1) <= 3 && frames < 9000) {
        const int level = h.prefs().GetInt("totalLevel", 1);
        bot.Frame(byLevel[level]);
        h.Step();
        ++frames;
    }
    const int fails = static_cast<int>(h.Events("Stage_Fail").size());
    ASSERT_EQ(h.prefs().GetInt("totalLevel", 1), 4) << "stuck on level " << h.prefs().GetInt("totalLevel", 1)
                                                    << " after " << frames << " frames; " << fails << " game overs";
    EXPECT_EQ(h.Events("Stage_Clear").size(), 3u);
    EXPECT_GT(byLevel[2].meleeBlows, 0) << "no melee blow on level 2";
    EXPECT_GT(byLevel[3].shots, 0) << "the rifle enemy never fired on level 3";
    int deaths = 0, engaged = 0, same = 0;
    float worstGap = 0;
    for (auto& [level, t] : byLevel) {
        deaths += t.deaths;
        engaged += t.engagedAtDeath;
        same += t.sameAtDeath;
        worstGap = std::max(worstGap, t.worstHeadGap);
    }
    EXPECT_GE(deaths, 3);
    EXPECT_EQ(engaged, deaths) << "an enemy died with the front sensor engaged with nobody";
    EXPECT_GE(same, 3) << "the front sensor held the dying enemy itself too rarely";
    RecordProperty("frames", frames);
    RecordProperty("gameOvers", fails);
    // A thrown body keeps its head on.
    EXPECT_LT(worstGap, 0.3f) << "the neck stretched that far past its length";
    RecordProperty("worstHeadGap", std::to_string(worstGap));
}

INSTANTIATE_TEST_SUITE_P(Segments, ClearByInput,
                         ::testing::Values(Segment{"Off", 1}, Segment{"Off", 2}, Segment{"On", 1}, Segment{"On", 2}, Segment{"Gradient", 1},
                                           Segment{"Gradient", 2}),
                         [](const ::testing::TestParamInfo<Segment>& i) {
                             return std::string(i.param.stageChange) + "_seed" + std::to_string(i.param.seed);
                         });

}  // namespace
