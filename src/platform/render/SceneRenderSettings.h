#pragma once
// Scene data for RenderSettings: applied when the object is created.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/RenderSettings.h"

namespace platform {

class SceneRenderSettings : public Component {
public:
    ~SceneRenderSettings() override;
    void Awake() override;

    Color ambientLight{0.4f, 0.4f, 0.45f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    int fogMode = static_cast<int>(FogMode::ExponentialSquared);
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    std::shared_ptr<Material> skybox;
};

}  // namespace platform
