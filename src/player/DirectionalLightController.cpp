/*
 * Registers the light's public fields under their own names for reflection; the three private
 * quaternions are not registered, so that table does not expose them.
 */
#include "player/DirectionalLightController.h"

#include "player/PlayerController.h"

namespace game {

RAGTAP_COMPONENT(PlayerLightController, r) {
    r.Field("directionalLight", &PlayerLightController::directionalLight)
        .Field("rotationSpeed", &PlayerLightController::rotationSpeed)
        .Field("angleThreshold", &PlayerLightController::angleThreshold)
        .Field("playerController", &PlayerLightController::playerController)
        .Field("isDelighed", &PlayerLightController::isDelighed);
}

}  // namespace game
