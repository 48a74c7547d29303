/*
 * Builds the player's test scenes object by object in the harness and hands back plain pointers to
 * what it made. The harness's engine holds the objects; the returned structs own nothing. No
 * helper steps the engine, so a caller can still change fields before the first frame and must
 * step before expecting any behaviour. Components refer to each other through fields that are
 * wired here by hand.
 */
#include "PlayerRig.h"

#include "enemy/behaviour/EnemyController.h"
#include "enemy/ragdoll/HitDetectionController.h"
#include "enemy/ragdoll/PartsController.h"
#include "platform/render/Render.h"
#include "player/DetectionCube.h"
#include "player/FloatingJoystick.h"
#include "player/HitHandController.h"
#include "player/HitTagManager.h"
#include "player/PlayerController.h"

namespace playertest {

using namespace platform;

Camera* AddMainCamera(support::GameHarness& h, Vector3 at, Vector3 euler) {
    GameObject* go = h.Create("Main Camera");
    go->set_tag("MainCamera");
    go->transform().SetPositionAndRotation(at, Quaternion::Euler(euler));
    return go->AddComponent<Camera>();
}

GameObject* AddBox(support::GameHarness& h, const std::string& name, Vector3 at, Vector3 size, const std::string& tag,
                   int layer, bool withBody) {
    GameObject* go = h.Create(name);
    go->set_tag(tag);
    go->set_layer(layer);
    go->transform().set_position(at);
    // The body is kinematic and without gravity, so the box stays where it was put.
    if (withBody) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
    }
    go->AddComponent<BoxCollider>()->size = size;
    return go;
}

Fist AddFist(support::GameHarness& h, std::vector<std::string> tags, Vector3 parentAt, Vector3 parentEuler) {
    h.Add<game::HitTagManager>("HitTagManager")->hitTagList = std::move(tags);
    Fist f;
    f.parent = h.Create("HandParent");
    f.parent->transform().SetPositionAndRotation(parentAt, Quaternion::Euler(parentEuler));
    f.hand = h.Create("hand", &f.parent->transform());
    f.hand->set_tag("Fist");
    f.hand->set_layer(LayerMask::NameToLayer("Player"));
    // The rest pose is deliberately not zero: a fist that came back to its parent's origin, or
    // without the 10 degree roll, would not count as back at rest.
    f.hand->transform().SetLocalPositionAndRotation({0.1f, 0, 0.2f}, Quaternion::Euler(0, 0, 10));
    f.hand->AddComponent<Rigidbody>()->useGravity = false;
    f.hand->AddComponent<BoxCollider>()->size = {0.15f, 0.15f, 0.15f};
    // Added last, when the tag list, parent, layer, body and collider are already in place.
    f.controller = f.hand->AddComponent<game::HitHandController>();
    return f;
}

Enemy AddEnemy(support::GameHarness& h, const std::string& name, Vector3 at, bool dynamicPart) {
    Enemy e;
    e.root = h.Create(name);
    e.root->set_tag("Enemy");
    e.root->transform().set_position(at);
    e.part = h.Create(name + "_body", &e.root->transform());
    e.part->set_layer(8);
    // The trunk sits 1 above the root, so distances to it are slanted: a root 4 ahead of a player
    // at the origin has its trunk at sqrt(16 + 1), about 4.12.
    e.part->transform().set_localPosition({0, 1, 0});
    auto* rb = e.part->AddComponent<Rigidbody>();
    // A kinematic trunk has no forces acting on it; a dynamic one can be pushed by physics.
    rb->isKinematic = !dynamicPart;
    rb->useGravity = false;
    e.part->AddComponent<BoxCollider>()->size = {0.4f, 0.6f, 0.3f};

    // Data holders only: their own behaviour is the enemy's and stays off here.
    e.rag = e.root->AddComponent<game::RagController>();
    // Disabled at once, yet its fields stay readable, so tests can set isDead by hand.
    e.rag->set_enabled(false);
    auto* record = e.root->AddComponent<game::EnemyController>();
    record->set_enabled(false);
    record->core = e.part;
    e.rag->body = rb;
    e.rag->ec = record;
    // Code that hits the collider gets from the part to the enemy's state through this link, so it
    // must point at the same RagController as the sensor's.
    e.part->AddComponent<game::PartsController>()->rc = e.rag;
    auto* sensor = e.part->AddComponent<game::HitDetectionController>();
    sensor->set_enabled(false);
    sensor->rc = e.rag;
    return e;
}

Player AddPlayer(support::GameHarness& h, Vector3 at, float maxLockOnDistance) {
    // The floor is 1 thick and centred at -0.5, so its top is at y 0. An existing "Floor" is kept,
    // which lets a test bring its own.
    if (!h.engine().Find("Floor")) AddBox(h, "Floor", {0, -0.5f, 0}, {60, 1, 60});
    h.Create("FJ")->AddComponent<game::FloatingJoystick>();

    Player p;
    p.root = h.Create("Player");
    p.root->set_tag("Player");
    p.root->set_layer(LayerMask::NameToLayer("Player"));
    p.root->transform().set_position(at);
    auto* cc = p.root->AddComponent<CharacterController>();
    // Centre 1 and height 2 put the capsule from 0 to 2 above the root, so the root's position is
    // at the feet.
    cc->center = {0, 1, 0};
    cc->height = 2;
    cc->radius = 0.4f;
    p.root->AddComponent<Animator>();

    GameObject* spot = h.Create("Spot Light", &p.root->transform());
    // Ahead of the front sensor, whose trigger would otherwise be the first thing its rays meet.
    spot->transform().set_localPosition({0, 1, 1.4f});
    p.spot = spot->AddComponent<Light>();
    p.spot->type = static_cast<int>(LightType::Spot);
    // The full cone: 30 degrees each side of the axis.
    p.spot->spotAngle = 60;

    GameObject* front = h.Create("FrontSensor", &p.root->transform());
    front->set_layer(LayerMask::NameToLayer("Player"));
    // Clear of the capsule (radius 0.4): the trigger flag is set only after the collider went live.
    front->transform().set_localPosition({0, 1, 0.9f});
    auto* trigger = front->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    // 0.8 deep around z 0.9, the box spans 0.5 to 1.3: in front of the capsule's 0.4 and short of
    // the light at 1.4.
    trigger->size = {1.0f, 2, 0.8f};
    p.sensor = front->AddComponent<game::DetectionCube>();

    p.controller = p.root->AddComponent<game::PlayerController>();
    // Set after the component is added but before any step, so the controller's first frame finds
    // its sensor, light and range.
    p.controller->dc = p.sensor;
    p.controller->spotlight = p.spot;
    p.controller->maxLockOnDistance = maxLockOnDistance;
    return p;
}

}  // namespace playertest
