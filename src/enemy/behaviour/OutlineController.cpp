/*
 * Sets the outline's width from the player's distance on one physics step in five, after looking
 * the player up on demand.
 */
#include "enemy/behaviour/OutlineController.h"

#include <algorithm>

namespace game {

using namespace platform;

RAGTAP_COMPONENT(OutlineController, r) {
    r.Field("player", &OutlineController::player);
    r.Field("distance", &OutlineController::distance);
    r.Field("outline", &OutlineController::outline);
    r.Field("buffer", &OutlineController::buffer);
}

void OutlineController::FixedUpdate() {
    if (!player) player = Find("Player");
    if (!player) return;
    if (++buffer < 5) return;
    buffer = 0;
    // A distance of 30 units gives 1 - 30/60 = 0.5; without an outline only the distance is
    // stored.
    distance = player->transform().position() - transform().position();
    // Full width at the player, a tenth from 54 units on.
    if (outline) outline->width = std::clamp(1.0f - distance.magnitude() / 60.0f, 0.1f, 1.0f);
}

}  // namespace game
