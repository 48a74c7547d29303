#include "props/ChairController.h"

#include "props/PropRelease.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ChairController, r) { (void)r; }

void ChairController::Start() {
    if (auto* box = GetComponent<BoxCollider>()) box->isTrigger = true;
    else Log::Warning("ChairController on " + name() + ": no box collider, the chair stays as it is");
}

void ChairController::OnTriggerEnter(Collider* other) {
    if (!other || !props::OnLayer(other->gameObject(), {8, 12})) return;
    auto* box = GetComponent<BoxCollider>();
    if (!box) return;
    box->isTrigger = false;
    // A chair authored with its own body keeps it as it is.
    if (!GetComponent<Rigidbody>()) gameObject()->AddComponent<Rigidbody>()->isKinematic = false;
}

}  // namespace game
