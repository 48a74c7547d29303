/*
 * Puts the material numbered by currentPattern on the floor renderer; StageParamater sets the
 * number before it calls awakeParams.
 */
#include "stage/TextureController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(TextureController, r) {
    r.Field("textureMaterials", &TextureController::textureMaterials);
    r.Field("currentPattern", &TextureController::currentPattern);
    r.Field("floorMaterial", &TextureController::floorMaterial);
}

void TextureController::awakeParams() {
    // An index outside the list, or no floor renderer, leaves the floor unchanged.
    if (currentPattern >= 0 && currentPattern < static_cast<int>(textureMaterials.size()) && floorMaterial) {
        floorMaterial->set_material(textureMaterials[static_cast<size_t>(currentPattern)]);
        return;
    }
    Log::Warning("Invalid currentPattern index: " + std::to_string(currentPattern));
}

}  // namespace game
