#pragma once

namespace platform {

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // Physics::queriesHitTriggers decides
    Ignore,
    Collide,
};

}  // namespace platform
