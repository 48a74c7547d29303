#pragma once
// A ragdoll and its dummy built in code: fifteen flat parts each, bodies only (no joints, no
// colliders), so a test sees exactly what the drive and the modes do to each part.
#include <string>

#include "enemy/behaviour/DummyController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "support/GameHarness.h"

namespace enemytest {

struct EnemyRigOptions {
    bool gravity = false;
    platform::Vector3 at;             // the ragdoll root and the dummy root
    platform::Transform* parent = nullptr;
    bool deferAwake = false;          // leave creation calls to the test (engine.Awaken)
};

class EnemyRig {
public:
    EnemyRig(support::GameHarness& h, EnemyRigOptions options = {});

    platform::GameObject* root = nullptr;   // tagged "Enemy", carries RagController
    platform::GameObject* dummyRoot = nullptr;
    game::RagController* rag = nullptr;
    game::DummyController* dummy = nullptr;

    platform::Rigidbody* part(const std::string& field) const;  // the ragdoll's part of that field
    platform::Rigidbody* twin(const std::string& field) const;  // the dummy's
    static const char* const kFields[15];

    bool allKinematic() const;
    bool noneKinematic() const;
};

}  // namespace enemytest
