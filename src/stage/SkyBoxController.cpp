#include "stage/SkyBoxController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(SkyBoxController, r) {
    r.Field("skyboxMaterials", &SkyBoxController::skyboxMaterials);
    r.Field("currentPattern", &SkyBoxController::currentPattern);
}

void SkyBoxController::awakeParams() {
    // A pattern without a sky keeps the current one, as the floor does.
    if (currentPattern < 0 || currentPattern >= static_cast<int>(skyboxMaterials.size()) ||
        !skyboxMaterials[static_cast<size_t>(currentPattern)]) {
        Log::Warning("Invalid currentPattern index: " + std::to_string(currentPattern));
        return;
    }
    RenderSettings::skybox = skyboxMaterials[static_cast<size_t>(currentPattern)];
}

}  // namespace game
