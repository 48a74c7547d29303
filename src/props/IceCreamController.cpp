/*
 * On touching an object tagged "Floor", freezes its body, turns it to a random whole-degree
 * heading and flattens it; contacts with other objects change nothing.
 */
#include "props/IceCreamController.h"

#include "props/PropRelease.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(IceCreamController, r) { (void)r; }

void IceCreamController::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Floor")) return;
    props::MakeKinematic(GetComponent<Rigidbody>());
    transform().set_rotation(Quaternion::Euler(0, static_cast<float>(Random::Int(0, 179)), 0));
    // The y scale is a thirtieth of the x and z scale.
    transform().set_localScale({0.06f, 0.002f, 0.06f});
}

}  // namespace game
