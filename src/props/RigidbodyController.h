#pragma once
// Debris held still until something on layers 7, 8, 11 or 12 touches it; then every body in it falls.
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class RigidbodyController : public platform::Component {
public:
    std::vector<platform::Ref<platform::Rigidbody>> rigidbodies;

    void Start() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionStay(const platform::Collision& collision) override;

private:
    void ReleaseOn(const platform::Collision& collision);
};

}  // namespace game
