#pragma once

namespace platform {

// How a force or torque call changes a body.
enum class ForceMode {
    Force,           // mass-dependent, over one physics step
    Acceleration,    // mass-independent, over one physics step
    Impulse,         // mass-dependent, at once
    VelocityChange,  // mass-independent, at once
};

}  // namespace platform
