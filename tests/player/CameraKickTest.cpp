// How hard the fist's blow and a blow taken by the player kick the camera, in the shipped game
// scene: each against a plain kick of the same impulse source.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/camera/CameraBrain.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/physics/Physics.h"
#include "player/HitHandController.h"
#include "player/PlayerController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

struct KickScene {
    support::GameHarness h{support::ShippedAssets()};
    KickScene() {
        h.prefs().SetInt("isSegmented", 1);
        h.LoadScene("Boot");
        while (!h.engine().Find("Player")) h.Step();
        h.engine().Find("Player")->transform().set_position(Vector3(0, 0, -12));  // out of every fight
        h.Step(3);
    }
    Vector3 Shake() { return h.engine().GetOrAddSystem<CameraBrain>().ImpulseDisplacement({}); }
};

// A struck body part: layer 8, on no tag list.
Collision BodyPartContact(support::GameHarness& h) {
    GameObject* part = h.Create("Part");
    part->set_layer(8);
    part->AddComponent<BoxCollider>();
    Collision c;
    c.gameObject = part;
    c.transform = &part->transform();
    c.contacts.push_back(ContactPoint{part->transform().position(), {0, 0, -1}});
    return c;
}

TEST(CameraKick, TheFistKicksAtPointEightFiveAndABlowTakenAtOnePointTwo) {
    struct Case {
        const char* name;
        const char* source;  // the object whose impulse source kicks
        float factor;
        std::function<void(KickScene&)> kick;
    };
    const Case cases[] = {
        {"fist on a body part", "hand", 0.85f,
         [](KickScene& s) {
             auto* fist = s.h.engine().Find("hand")->GetComponent<game::HitHandController>();
             fist->isPunching = true;
             fist->OnCollisionEnter(BodyPartContact(s.h));
         }},
        {"player hit", "Player", 1.2f,
         [](KickScene& s) { s.h.engine().Find("Player")->GetComponent<game::PlayerController>()->DamageAnim(10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KickScene s;
        GameObject* from = s.h.engine().Find(c.source);
        ASSERT_NE(from, nullptr);
        auto* source = from->GetComponent<ImpulseSource>();
        ASSERT_NE(source, nullptr);
        // All at one instant: the shakes of one source differ only in size.
        const Vector3 before = s.Shake();
        c.kick(s);
        const Vector3 kicked = s.Shake();
        source->GenerateImpulse();
        const Vector3 plain = s.Shake() - kicked;
        ASSERT_GT(plain.magnitude(), 1e-5f);
        EXPECT_NEAR((kicked - before).magnitude() / plain.magnitude(), c.factor, 1e-3f);
    }
}

}  // namespace
