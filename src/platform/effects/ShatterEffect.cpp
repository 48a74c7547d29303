/*
 * Deactivates a target and launches small cubes from around its position, dressed in the first
 * material found on it. Directions depend only on the piece's index and the piece count, so equal
 * settings give the same spread each time. Pieces are handed to the engine with a delayed Destroy,
 * and the component keeps only Refs to the latest batch.
 */
#include "platform/effects/ShatterEffect.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>  // the physics headers hold Bullet objects by unique_ptr

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

RAGTAP_COMPONENT(ShatterEffect, r) {
    r.Field("pieces", &ShatterEffect::pieces);
    r.Field("pieceFraction", &ShatterEffect::pieceFraction);
    r.Field("speed", &ShatterEffect::speed);
    r.Field("upward", &ShatterEffect::upward);
    r.Field("lifetime", &ShatterEffect::lifetime);
    r.Method("Shatter", &ShatterEffect::Shatter);
}

namespace {

// Evenly spread unit directions (a spiral over the sphere), so shatters draw no random numbers.
Vector3 spreadDirection(int i, int n) {
    // Heights are the centres of n equal bands between 1 and -1: with n = 8, piece 0 gets 0.875
    // and piece 7 gets -0.875. Equal bands of height cover equal areas of a sphere, which keeps
    // the spread even.
    float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    // The clamp keeps a rounding error below zero out of the square root.
    float r = std::sqrt(std::max(0.0f, 1 - y * y));
    float phi = static_cast<float>(i) * 2.39996323f;  // golden angle
    return {r * std::cos(phi), y, r * std::sin(phi)};
}

}  // namespace

ShatterEffect* ShatterEffect::Instance() {
    Engine& e = Engine::current();
    // A component already in the scene wins, so its field values apply; one made here has the
    // defaults.
    if (ShatterEffect* found = e.FindObjectOfType<ShatterEffect>()) return found;
    GameObject* go = e.CreateGameObject("ShatterEffect");
    return go->AddComponent<ShatterEffect>();
}

void ShatterEffect::Shatter(GameObject* target) {
    // Since a shatter deactivates its target, a second call for the same object stops here until
    // it is activated again.
    if (!target || !target->alive() || target->destroying() || !target->activeInHierarchy()) return;
    Engine& e = gameObject()->engine();
    Transform& t = target->transform();
    Vector3 center = t.position();
    Vector3 scale = t.lossyScale();
    // Absolute values keep mirrored axes from cancelling out. A scale of (1, 2, 3) has mean 2, so
    // the default fraction 0.3 gives an edge of 0.6; tiny objects stop at 0.02.
    float mean = (std::fabs(scale.x) + std::fabs(scale.y) + std::fabs(scale.z)) / 3;
    float edge = std::max(0.02f, mean * pieceFraction);
    // The pieces look like what broke: the first material on the object or below it.
    std::shared_ptr<Material> look;
    for (RendererComponent* r : target->GetComponentsInChildren<RendererComponent>())
        if ((look = r->sharedMaterial())) break;
    target->SetActive(false);

    lastPieces_.clear();
    // At least one piece is made, and spreadDirection divides by n, so n must not be zero.
    int n = std::max(1, pieces);
    for (int i = 0; i < n; ++i) {
        Vector3 dir = spreadDirection(i, n);
        GameObject* piece = e.CreatePrimitiveCube("ShatterPiece");
        piece->set_layer(target->layer());
        Transform& pt = piece->transform();
        pt.set_localScale(Vector3(edge, edge, edge));
        // Each piece starts a quarter of the scale away from the centre: straight up with a y
        // scale of 2 is 0.5 up.
        pt.SetPositionAndRotation(center + Vector3::Scale(dir, scale) * 0.25f, t.rotation());
        // A cube to see (the engine's bare primitive may come without one), dressed like what broke.
        if (!piece->GetComponent<MeshFilter>()) piece->AddComponent<MeshFilter>()->primitive = "Cube";
        auto* renderer = piece->GetComponent<MeshRenderer>();
        if (!renderer) renderer = piece->AddComponent<MeshRenderer>();
        if (look) renderer->set_sharedMaterial(look);
        if (!piece->GetComponent<BoxCollider>()) piece->AddComponent<BoxCollider>();
        auto* body = piece->AddComponent<Rigidbody>();
        body->mass = 0.1f;
        body->set_velocity(dir * speed + Vector3::Up() * upward);
        e.Destroy(piece, lifetime);
        lastPieces_.emplace_back(piece);
    }
}

}  // namespace platform
