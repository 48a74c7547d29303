#pragma once
// What the contact props share: telling a contact apart by the other side's layer or tag, and
// turning a held body loose.
#include <initializer_list>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game::props {

inline bool OnLayer(const platform::GameObject* other, std::initializer_list<int> layers) {
    if (!other) return false;
    for (int l : layers)
        if (other->layer() == l) return true;
    return false;
}

inline bool IsPlayer(const platform::GameObject* other) { return other && other->CompareTag("Player"); }

inline void MakeDynamic(platform::Rigidbody* body) {
    if (body) body->isKinematic = false;
}

inline void MakeKinematic(platform::Rigidbody* body) {
    if (body) body->isKinematic = true;
}

// Out of its parent, keeping its world placement, and free to fall.
inline void DetachAndRelease(platform::Rigidbody* body) {
    if (!body) return;
    body->transform().SetParent(nullptr, true);
    body->isKinematic = false;
}

}  // namespace game::props
