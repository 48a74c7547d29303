/*
 * Holds the scene-wide look as static values, shared by the whole program. The defaults stand both
 * in the definitions and in Reset, so changing one means changing it in both places.
 */
#include "platform/render/RenderSettings.h"

namespace platform {

Color RenderSettings::ambientLight{0.4f, 0.4f, 0.45f, 1};
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1};
float RenderSettings::fogDensity = 0.01f;
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
float RenderSettings::fogStartDistance = 0;
float RenderSettings::fogEndDistance = 300;
std::shared_ptr<Material> RenderSettings::skybox;

void RenderSettings::Reset() {
    ambientLight = {0.4f, 0.4f, 0.45f, 1};
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogDensity = 0.01f;
    fogMode = FogMode::ExponentialSquared;
    fogStartDistance = 0;
    fogEndDistance = 300;
    // Gives up this reference; the material lives on if something else holds it.
    skybox.reset();
}

}  // namespace platform
