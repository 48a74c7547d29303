#pragma once
// On the enemy root: keeps the ragdoll root at its dummy's position, so the whole enemy goes where
// the dummy walks.
#include <string>

#include "platform/core/Core.h"

namespace game {

class DummyController;

class EnemyLinkController : public platform::Component {
public:
    platform::Ref<platform::GameObject> dummy;
    std::string EnemyAttack;
    platform::Ref<DummyController> dummyController;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
