#pragma once
// An enemy ragdoll under a stage parent, wired by its own start, with the scene objects a punch
// reaches: the fist "hand", "SoundManager", "StageManager" (test mode: it only counts down),
// "AnalyticsManager" and a "Player" whose controller is held still. Contacts are handed to the
// part sensors directly, so a test controls the exact frame and point of each punch.
#include <memory>
#include <string>

#include "EnemyRig.h"
#include "enemy/ragdoll/EnemyPamas.h"
#include "enemy/ragdoll/HitDetectionController.h"
#include "player/HitHandController.h"
#include "player/PlayerController.h"
#include "services/AnalyticsManager.h"
#include "settings/SoundManager.h"
#include "stage/StageManager.h"
#include "support/GameHarness.h"
#include "support/ToneClip.h"

namespace enemytest {

struct HitTestOptions {
    int hp = 3;
    float stageScale = 1;
    int isEnemy = 1;  // 0: another kind of ragdoll, whose "body2" is named "spine"
    std::shared_ptr<platform::AudioClip> soundClip;  // set: "SoundManager" gets the 18 channels with it
};

class HitTestRig {
public:
    explicit HitTestRig(support::GameHarness& harness, HitTestOptions o = {})
        : h(harness), analytics(h.Add<game::AnalyticsManager>("AnalyticsManager")),
          stage(MakeStage(h)), sound(h.Add<game::SoundManager>("SoundManager")),
          player(MakePlayer(h)), holder(MakeHolder(h, o.stageScale)),
          rig(h, EnemyRigOptions{false, {}, &holder->transform(), false}) {
        if (o.soundClip) support::AddSources(*sound->gameObject(), 18, o.soundClip);  // before its start
        pamas = rig.root->AddComponent<game::EnemyPamas>();
        pamas->HP = o.hp;
        rig.rag->enemyPamas = pamas;
        rig.rag->isEnemy = o.isEnemy;
        if (o.isEnemy == 0) rig.part("body2")->gameObject()->set_name("spine");

        hand = h.Create("hand");
        hand->set_tag("Fist");
        hand->transform().set_position(platform::Vector3(0, 1, -2));  // facing +z, away from the parts
        fistBody = hand->AddComponent<platform::Rigidbody>();
        fistBody->isKinematic = true;
        fistCollider = hand->AddComponent<platform::BoxCollider>();
        fist = hand->AddComponent<game::HitHandController>();
        h.StepPhysics(10);  // the ragdoll wires its sensors; the stage has made its own recount
    }

    game::HitDetectionController* sensor(const std::string& field) const {
        return rig.part(field)->GetComponent<game::HitDetectionController>();
    }

    // The fist touches the part at its pivot while punching (or not).
    void Punch(const std::string& field, bool punching = true) {
        fist->isPunching = punching;
        sensor(field)->OnCollisionEnter(Contact(*rig.part(field)));
    }

    platform::Collision Contact(platform::Rigidbody& part) const { return ContactWith(*fistCollider, part); }

    // A contact of `other` (collider, body and object) with `part` at the part's pivot.
    static platform::Collision ContactWith(platform::Collider& other, platform::Rigidbody& part) {
        platform::Collision c;
        c.collider = &other;
        c.rigidbody = other.attachedRigidbody();
        c.gameObject = other.gameObject();
        c.transform = &other.transform();
        platform::ContactPoint p;
        p.point = part.position();
        p.normal = platform::Vector3(0, 0, 1);
        p.otherCollider = &other;
        c.contacts.push_back(p);
        return c;
    }

    // Frames until `done` holds (at most `maxFrames`); false when it never did.
    template <class F> bool StepUntil(F&& done, int maxFrames = 120) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            h.Step();
        }
        return done();
    }

    double now() const { return h.engine().time(); }

    support::GameHarness& h;
    game::AnalyticsManager* analytics;
    game::StageManager* stage;
    game::SoundManager* sound;
    game::PlayerController* player;
    platform::GameObject* holder;
    EnemyRig rig;
    game::EnemyPamas* pamas = nullptr;
    platform::GameObject* hand = nullptr;
    platform::Rigidbody* fistBody = nullptr;
    platform::BoxCollider* fistCollider = nullptr;
    game::HitHandController* fist = nullptr;

private:
    static game::StageManager* MakeStage(support::GameHarness& h) {
        platform::GameObject* go = h.engine().CreateGameObject("StageManager", nullptr, true);
        auto* s = go->AddComponent<game::StageManager>();
        s->isTest = 1;
        h.engine().Awaken(go);
        return s;
    }
    // Its own steps would rewrite the scan counter that the death sets.
    static game::PlayerController* MakePlayer(support::GameHarness& h) {
        platform::GameObject* go = h.engine().CreateGameObject("Player", nullptr, true);
        go->set_tag("Player");
        auto* pc = go->AddComponent<game::PlayerController>();
        pc->set_enabled(false);
        h.engine().Awaken(go);
        return pc;
    }
    static platform::GameObject* MakeHolder(support::GameHarness& h, float scale) {
        platform::GameObject* go = h.Create("Stage");
        go->transform().set_localScale(platform::Vector3(scale, scale, scale));
        return go;
    }
};

}  // namespace enemytest
