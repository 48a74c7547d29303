/*
 * On contact, tests the other object against the set of layers or tag that tType selects, and on a
 * match makes its own body dynamic.
 */
#include "props/JustRigidbodyController.h"

#include "props/PropRelease.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(JustRigidbodyController, r) { r.Field("tType", &JustRigidbodyController::tType); }

void JustRigidbodyController::OnCollisionEnter(const Collision& collision) {
    const GameObject* other = collision.gameObject;
    // A tType other than 0 or 1 gives false; a null other object matches nothing.
    const bool wakes = tType == 1 ? props::OnLayer(other, {11, 12}) || props::IsPlayer(other)
                     : tType == 0 ? props::OnLayer(other, {11})
                                  : false;
    if (wakes) props::MakeDynamic(GetComponent<Rigidbody>());
}

}  // namespace game
