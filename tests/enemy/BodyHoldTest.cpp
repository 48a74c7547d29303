// The shipped enemies on the shipped stages under each kind of blow the game deals: their joints
// hold while they live and in the two seconds after death, nothing they shed or throw leaves the
// stage, and what falls off comes to rest on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "enemy/behaviour/DummyController.h"
#include "enemy/ragdoll/EnemyPamas.h"
#include "enemy/ragdoll/HitDetectionController.h"
#include "enemy/ragdoll/RagController.h"
#include "player/HitHandController.h"
#include "props/ChairController.h"
#include "props/UFOLightController.h"
#include "support/GameHarness.h"

namespace enemytest {
namespace {

using namespace platform;

constexpr float kWall = 15.5f;  // the inner faces of the stage's walls, on x and z

// Every jointed part of one enemy and where its pivot sits in its parent part at rest.
class JointWatch {
public:
    explicit JointWatch(game::RagController& r) {
        for (auto& rb : r.rigidbodies) {
            Joint* joint = rb ? rb->GetComponent<Joint>() : nullptr;
            if (!joint || !joint->connectedBody) continue;
            Transform& parent = joint->connectedBody->transform();
            links_.push_back({Ref<Rigidbody>(rb.get()), Ref<Transform>(&parent), parent.InverseTransformPoint(rb->position())});
        }
    }
    size_t size() const { return links_.size(); }
    // The largest distance of a part's pivot from its place on its parent, and which part.
    float WorstGap(std::string* which = nullptr) const {
        float worst = 0;
        for (const Link& l : links_) {
            if (!l.part || !l.parent) continue;  // taken away by the beam
            const float gap = Vector3::Distance(l.part->position(), l.parent->TransformPoint(l.rest));
            if (gap > worst) {
                worst = gap;
                if (which) *which = l.part->gameObject()->name();
            }
        }
        return worst;
    }

    // The same from the joints' own anchors. The beam rescales the whole body from inside its
    // trigger, after the bodies were placed, so the parents' transforms are a step ahead of them.
    float WorstAnchorGap(std::string* which = nullptr) const {
        float worst = 0;
        for (const Link& l : links_) {
            if (!l.part || !l.part->gameObject()->activeInHierarchy()) continue;
            const Joint* joint = l.part->GetComponent<Joint>();
            const float gap = Vector3::Distance(joint->worldAnchor(), joint->connectedWorldAnchor());
            if (gap > worst) {
                worst = gap;
                if (which) *which = l.part->gameObject()->name();
            }
        }
        return worst;
    }

private:
    struct Link {
        Ref<Rigidbody> part;
        Ref<Transform> parent;
        Vector3 rest;
    };
    std::vector<Link> links_;
};

// The lowest and the farthest (from the stage's middle, on x or z) of every simulated body.
struct Reach {
    float lowest = std::numeric_limits<float>::infinity();
    float farthest = 0;
    std::string lowName, farName;
    void Take(Engine& engine) {
        for (Rigidbody* rb : engine.FindObjectsOfType<Rigidbody>()) {
            if (rb->isKinematic) continue;
            const Vector3 p = rb->position();
            if (p.y < lowest) lowest = p.y, lowName = rb->gameObject()->name();
            const float far = std::max(std::abs(p.x), std::abs(p.z));
            if (far > farthest) farthest = far, farName = rb->gameObject()->name();
        }
    }
};

// The shipped game scene on one stage, nobody walking, the player out of the way.
std::unique_ptr<support::GameHarness> StageAt(int stageLevel, const char* charaHead = "Off", uint64_t seed = 1) {
    auto h = std::make_unique<support::GameHarness>(support::ShippedAssets(seed));
    h->prefs().SetInt("stageLevel", stageLevel);
    h->prefs().SetString("MoveEnemy", "Off");
    h->prefs().SetString("CharaHead", charaHead);
    h->LoadScene("HandPhysics");
    h->engine().Find("Player")->transform().set_position(Vector3(0, 0, -40));
    return h;
}

std::vector<game::RagController*> Enemies(support::GameHarness& h) {
    std::vector<game::RagController*> out;
    for (GameObject* go : h.engine().FindGameObjectsWithTag("Enemy")) out.push_back(go->GetComponent<game::RagController>());
    return out;
}

game::RagController* NearestTo(support::GameHarness& h, Vector3 p) {
    game::RagController* best = nullptr;
    for (auto* r : Enemies(h))
        if (!best || Vector3::Distance(r->body2->position(), p) < Vector3::Distance(best->body2->position(), p)) best = r;
    return best;
}

// The fist touches `part` at its pivot, aimed so that the blow throws the body towards `towards`
// (the knock-back and the throw run against the fist's forward axis).
void Punch(support::GameHarness& h, Rigidbody& part, Vector3 towards, bool punching = true) {
    GameObject* hand = h.engine().Find("hand");
    ASSERT_NE(hand, nullptr);
    Vector3 away = part.position() - towards;
    away.y = 0;
    hand->transform().set_rotation(Quaternion::LookRotation(away.normalized()));
    hand->GetComponent<game::HitHandController>()->isPunching = punching;
    Collision c;
    c.collider = hand->GetComponent<Collider>();
    c.rigidbody = hand->GetComponent<Rigidbody>();
    c.gameObject = hand;
    c.transform = &hand->transform();
    ContactPoint p;
    p.point = part.position();
    p.normal = away.normalized();
    p.otherCollider = c.collider;
    c.contacts.push_back(p);
    part.GetComponent<game::HitDetectionController>()->OnCollisionEnter(c);
}

// The nearest point on the walls from `p`, at its height.
Vector3 NearestWall(Vector3 p) {
    if (std::abs(p.x) > std::abs(p.z)) return Vector3(p.x > 0 ? kWall : -kWall, p.y, p.z);
    return Vector3(p.x, p.y, p.z > 0 ? kWall : -kWall);
}

// ---------------------------------------------------------------- blows

enum class Blow { Punch, RifleRecoil, BeamPull };

struct BlowCase {
    const char* name;
    Blow blow;
    const char* part;  // the part punched
    int hp;            // 1: the punch is lethal
    // Thrown across the way the hit-stop carries the body (the dummy slides back along the player's
    // facing), not at a wall: the throw then lands far to the side of where the part has gone.
    bool across = false;
    const char* alsoPart = nullptr;  // a second part the same fist touches in the same step
};

class BodyHold : public ::testing::TestWithParam<BlowCase> {};

TEST_P(BodyHold, JointsHoldAndNothingLeavesTheStage) {
    const BlowCase& c = GetParam();
    const bool beam = c.blow == Blow::BeamPull;
    auto h = StageAt(beam ? 4 : 0);  // the beam stage or the city
    h->StepPhysics(50);  // standing
    // On the beam stage, one standing out of the beam, then set under it as if it had walked there.
    game::RagController* r = NearestTo(*h, beam ? Vector3(-3, 0, 5.5f) : Vector3(0, 0, 0));
    ASSERT_NE(r, nullptr);
    JointWatch joints(*r);
    ASSERT_EQ(joints.size(), 14u);
    EXPECT_LT(joints.WorstGap(), 0.1f) << "apart before the blow";

    switch (c.blow) {
        case Blow::Punch: {
            r->enemyPamas->HP = c.hp;
            Rigidbody* part = nullptr;
            Rigidbody* also = nullptr;
            for (int i = 0; i < game::RagController::kPartCount; ++i) {
                if (r->Part(i)->gameObject()->name() == c.part) part = r->Part(i);
                if (c.alsoPart && r->Part(i)->gameObject()->name() == c.alsoPart) also = r->Part(i);
            }
            ASSERT_NE(part, nullptr);
            Vector3 towards = NearestWall(part->position());
            if (c.across) {
                const Vector3 carried = h->engine().Find("Player")->transform().forward();
                towards = part->position() + Vector3::Cross(Vector3::Up(), carried) * 10.0f;
            }
            Punch(*h, *part, towards);
            if (also) Punch(*h, *also, towards);
            break;
        }
        case Blow::RifleRecoil: r->PushUpperBodyObject(r->dc->transform().forward() * -100.0f); break;
        case Blow::BeamPull: {
            auto* light = h->engine().FindObjectOfType<game::UFOLightController>();
            ASSERT_NE(light, nullptr);
            const Vector3 under = light->transform().position();
            r->dc->transform().set_position(under);  // the root follows its dummy
            r->transform().set_position(under);
            break;
        }
    }

    float alive = 0, dead = 0;
    std::string aliveAt, deadAt;
    Reach reach;
    int deadSteps = 0;
    float fastest = 0;  // of the enemy's parts
    for (int step = 0; step < 150 && deadSteps < 100; ++step) {
        h->StepPhysics(1);
        std::string part;
        const float gap = beam ? joints.WorstAnchorGap(&part) : joints.WorstGap(&part);
        if (r->isDead) {
            ++deadSteps;
            if (gap > dead) dead = gap, deadAt = part + " at step " + std::to_string(step);
        } else if (gap > alive) {
            alive = gap, aliveAt = part + " at step " + std::to_string(step);
        }
        reach.Take(h->engine());
        for (auto& rb : r->rigidbodies)
            if (rb) fastest = std::max(fastest, rb->velocity().magnitude());
    }
    EXPECT_EQ(r->isDead, c.hp == 1 || beam ? 1 : 0);
    if (beam) EXPECT_FALSE(r->gameObject()->activeSelf()) << "never taken";
    EXPECT_LT(alive, 0.2f) << aliveAt;
    EXPECT_LT(dead, 0.3f) << deadAt;
    EXPECT_GT(reach.lowest, -0.5f) << reach.lowName;
    EXPECT_LT(reach.farthest, kWall) << reach.farName;
    // A blow moves the body at the speeds it was sized for, not a light limb at hundreds of units/s.
    // A lethal throw gives a part of 20 at most 18.75 units/s and the head 37.5: anything faster
    // came from a spin that the joints turned into speed.
    const bool onHead = std::string(c.part) == "head";
    // The beam lifts the whole body by its trunk as fast as it pulls, which no blow bounds.
    if (!beam) EXPECT_LT(fastest, c.hp != 1 ? 15.0f : onHead ? 45.0f : 20.0f);
    RecordProperty("aliveGap", std::to_string(alive));
    RecordProperty("deadGap", std::to_string(dead));
    RecordProperty("lowest", std::to_string(reach.lowest));
    RecordProperty("farthest", std::to_string(reach.farthest));
    RecordProperty("fastest", std::to_string(fastest));
}

INSTANTIATE_TEST_SUITE_P(Blows, BodyHold,
                         ::testing::Values(BlowCase{"handHit", Blow::Punch, "leftHand", 3},
                                           BlowCase{"foreArmHit", Blow::Punch, "rightForeArm", 3},
                                           BlowCase{"headHit", Blow::Punch, "head", 3},
                                           BlowCase{"lethalOnHead", Blow::Punch, "head", 1},
                                           BlowCase{"lethalOnHand", Blow::Punch, "rightHand", 1},
                                           BlowCase{"lethalOnTrunk", Blow::Punch, "body2", 1},
                                           BlowCase{"lethalOnHipsAcross", Blow::Punch, "body", 1, true},
                                           BlowCase{"lethalOnHipsAndTrunkAcross", Blow::Punch, "body", 1, true, "body2"},
                                           BlowCase{"lethalOnThighAndHipsAcross", Blow::Punch, "leftThigh", 1, true, "body"},
                                           BlowCase{"rifleRecoil", Blow::RifleRecoil, "", 3},
                                           BlowCase{"beamPull", Blow::BeamPull, "", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- what comes loose

// A chair made solid by a falling enemy and sent flying as fast as a thrown body sends one.
struct ChairThrow {
    const char* name;
    Vector3 velocity;
};

class ThrownChair : public ::testing::TestWithParam<ChairThrow> {};

TEST_P(ThrownChair, StaysInsideTheLivingRoom) {
    auto h = StageAt(2);  // the living room
    h->StepPhysics(2);
    GameObject* chair = h->engine().Find("Chair1");
    ASSERT_NE(chair, nullptr);
    game::RagController* r = NearestTo(*h, chair->transform().position());
    chair->GetComponent<game::ChairController>()->OnTriggerEnter(r->head->GetComponentInChildren<Collider>());
    h->StepPhysics(1);
    auto* body = chair->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->set_velocity(GetParam().velocity);
    float lowest = body->position().y, farthest = 0;
    for (int step = 0; step < 150; ++step) {
        h->StepPhysics(1);
        const Vector3 p = body->position();
        lowest = std::min(lowest, p.y);
        farthest = std::max(farthest, std::max(std::abs(p.x), std::abs(p.z)));
    }
    EXPECT_GT(lowest, -0.5f);
    EXPECT_LT(farthest, kWall);
}

INSTANTIATE_TEST_SUITE_P(Throws, ThrownChair,
                         ::testing::Values(ChairThrow{"intoTheNorthWall", Vector3(0, 4, 55)},
                                           ChairThrow{"intoTheWestWall", Vector3(-120, 2, 0)},
                                           ChairThrow{"intoTheFloor", Vector3(5, -200, 5)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Head accessories knocked off by punches, or dropped by the deaths, land and stay.
class DroppedAccessory : public ::testing::TestWithParam<bool> {};

TEST_P(DroppedAccessory, RestsOnTheFloor) {
    const bool byDeath = GetParam();
    // The first game whose enemies wear some (each wears one or none, by chance).
    std::unique_ptr<support::GameHarness> h;
    std::vector<std::pair<game::RagController*, Transform*>> worn;
    for (uint64_t seed = 1; seed < 20 && worn.size() < 2; ++seed) {
        h = StageAt(0, "On", seed);
        h->StepPhysics(50);
        worn.clear();
        auto enemies = Enemies(*h);
        if (byDeath && !enemies.empty()) enemies.pop_back();  // one lives on, or the stage clears and reloads
        for (auto* r : enemies)
            for (Transform* child : r->head->transform().children())
                if (child->CompareTag("Acc")) worn.emplace_back(r, child);
    }
    ASSERT_GE(worn.size(), 2u);
    for (auto& [r, accessory] : worn) {
        const Vector3 wall = NearestWall(r->body2->position());
        if (byDeath) {
            r->enemyPamas->HP = 1;
            Punch(*h, *r->body2, wall);
        } else {
            // A fist that touches without punching only draws for the drop.
            for (int i = 0; i < 200 && accessory->parent(); ++i) {
                Punch(*h, *r->head, wall, false);
                h->StepPhysics(11);
            }
        }
    }
    h->StepPhysics(250);
    std::vector<Vector3> landed;
    for (auto& [r, accessory] : worn) landed.push_back(accessory->position());
    h->StepPhysics(50);
    for (size_t i = 0; i < worn.size(); ++i) {
        Transform* accessory = worn[i].second;
        SCOPED_TRACE(accessory->gameObject()->name());
        EXPECT_EQ(accessory->parent(), nullptr) << "never fell off";
        ASSERT_NE(accessory->GetComponent<Rigidbody>(), nullptr);
        // On the floor (or on the body lying there), and it stays where it landed.
        EXPECT_GT(landed[i].y, -0.05f);
        EXPECT_LT(landed[i].y, 0.6f);
        EXPECT_LT(Vector3::Distance(accessory->position(), landed[i]), 0.2f);
        RecordProperty(accessory->gameObject()->name(), std::to_string(landed[i].y));
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, DroppedAccessory, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "byDeath" : "byPunch"); });

}  // namespace
}  // namespace enemytest
