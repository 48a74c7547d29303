#pragma once
#include "platform/core/Math.h"

namespace platform {

// One shake: a displacement along `velocity` that oscillates and dies away over `duration`.
struct CameraImpulse {
    Vector3 velocity;
    Vector3 origin;
    double startTime = 0;  // on the clock the impulse uses
    float duration = 0.3f;
    float frequency = 12;  // oscillations per second
    float radius = 0;      // 0: felt everywhere; else fades to nothing at this distance
    float seed = 0;
    bool realTime = false;

    // Displacement at `now`, felt at `listener`; zero once over.
    Vector3 Displacement(double now, Vector3 listener) const;
    bool Over(double now) const { return now - startTime >= duration; }
};

}  // namespace platform
