/*
 * Start makes the group's own body and the listed pieces kinematic, and a collision lets them go
 * in the way tType selects. With a tType other than 0 or 1, collisions change nothing.
 */
#include "props/ChildRigidController.h"

#include "props/PropRelease.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ChildRigidController, r) {
    r.Field("rigidbodies", &ChildRigidController::rigidbodies);
    r.Field("tType", &ChildRigidController::tType);
}

void ChildRigidController::Start() {
    if (auto* own = GetComponent<Rigidbody>()) props::MakeKinematic(own);
    else Log::Warning("ChildRigidController on " + name() + ": no rigid body of its own");
    for (size_t i = 0; i < rigidbodies.size(); ++i) {
        if (rigidbodies[i]) props::MakeKinematic(rigidbodies[i].get());
        else Log::Warning("ChildRigidController on " + name() + ": piece " + std::to_string(i) + " is missing, skipped");
    }
}

void ChildRigidController::OnCollisionEnter(const Collision& collision) {
    const GameObject* other = collision.gameObject;
    if (tType == 0) {
        transform().SetParent(nullptr, true);
        props::MakeDynamic(GetComponent<Rigidbody>());
        // Tested on each collision, so a group already knocked loose by a light hit can still shed
        // its pieces on a later heavy one.
        if (props::OnLayer(other, {11, 12})) ReleasePieces();
    } else if (tType == 1) {
        if (!props::OnLayer(other, {11, 12}) && !props::IsPlayer(other)) return;
        props::MakeDynamic(GetComponent<Rigidbody>());  // stays under its parent
        ReleasePieces();
    }
}

void ChildRigidController::ReleasePieces() {
    // The list is not emptied, so a further hit passes the same pieces through again.
    for (auto& piece : rigidbodies) props::DetachAndRelease(piece.get());
}

}  // namespace game
