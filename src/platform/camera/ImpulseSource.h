#pragma once
// Emits camera shakes from its object's position: its default velocity times a force factor.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class ImpulseSource : public Component {
public:
    Vector3 defaultVelocity{0, -1, 0};
    float duration = 0.3f;   // seconds until the shake has settled
    float frequency = 12;    // oscillations per second
    float radius = 0;        // 0: felt everywhere
    bool ignoreTimeScale = false;

    void GenerateImpulse() { GenerateImpulseWithForce(1); }
    void GenerateImpulseWithForce(float force) { GenerateImpulseWithVelocity(defaultVelocity * force); }
    void GenerateImpulseWithVelocity(Vector3 velocity);
    void GenerateImpulseAt(Vector3 position, Vector3 velocity);
};

}  // namespace platform
