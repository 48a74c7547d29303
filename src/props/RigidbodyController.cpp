/*
 * Start gathers the bodies of the object and its children and makes them kinematic; both contact
 * callbacks then go through one filter that frees the whole list at once.
 */
#include "props/RigidbodyController.h"

#include "props/PropRelease.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(RigidbodyController, r) { r.Field("rigidbodies", &RigidbodyController::rigidbodies); }

void RigidbodyController::Start() {
    rigidbodies.clear();
    for (Rigidbody* body : GetComponentsInChildren<Rigidbody>()) {
        rigidbodies.emplace_back(body);
        props::MakeKinematic(body);
    }
}

void RigidbodyController::OnCollisionEnter(const Collision& collision) { ReleaseOn(collision); }
// Repeating the release during a lasting contact is harmless to the result: it sets the same flag
// again.
void RigidbodyController::OnCollisionStay(const Collision& collision) { ReleaseOn(collision); }

void RigidbodyController::ReleaseOn(const Collision& collision) {
    if (!props::OnLayer(collision.gameObject, {7, 8, 11, 12})) return;
    for (auto& body : rigidbodies) props::MakeDynamic(body.get());
}

}  // namespace game
