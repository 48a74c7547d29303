#pragma once
// A train that runs one unit along -z per physics step and is put back at its start every 300 steps.
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class TrainController : public platform::Component {
public:
    platform::Vector3 iniPos;
    int count = 0;
    platform::Ref<platform::Rigidbody> rb;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
