#pragma once
// Scene-wide look: ambient light, fog and the sky material. Reset to defaults when a scene loads;
// a scene sets them through its SceneRenderSettings component or game code writes them directly.
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace platform {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static Color ambientLight;
    static bool fog;
    static Color fogColor;
    static float fogDensity;
    static FogMode fogMode;
    static float fogStartDistance;
    static float fogEndDistance;
    static std::shared_ptr<Material> skybox;
    static void Reset();
};

}  // namespace platform
