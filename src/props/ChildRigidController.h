#pragma once
// A prop group held still until it is hit: type 0 comes loose on any hit and sheds its pieces only
// on a heavy one (layers 11, 12); type 1 wakes, and sheds its pieces, on layers 11, 12 or the player.
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class ChildRigidController : public platform::Component {
public:
    std::vector<platform::Ref<platform::Rigidbody>> rigidbodies;
    int tType = 0;

    void Start() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    void ReleasePieces();
};

}  // namespace game
