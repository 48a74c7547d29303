/*
 * Makes scene fields loadable by name and copies them into the global RenderSettings in Awake.
 * Later edits to this component's fields are not carried over by anything here, and where several
 * such components wake, the last one's values stand.
 */
#include "platform/render/SceneRenderSettings.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

RAGTAP_COMPONENT(SceneRenderSettings, r) {
    r.Field("ambientLight", &SceneRenderSettings::ambientLight)
        .Field("fog", &SceneRenderSettings::fog)
        .Field("fogColor", &SceneRenderSettings::fogColor)
        .Field("fogDensity", &SceneRenderSettings::fogDensity)
        .Field("fogMode", &SceneRenderSettings::fogMode)
        .Field("fogStartDistance", &SceneRenderSettings::fogStartDistance)
        .Field("fogEndDistance", &SceneRenderSettings::fogEndDistance)
        .Field("skybox", &SceneRenderSettings::skybox);
}

SceneRenderSettings::~SceneRenderSettings() = default;

void SceneRenderSettings::Awake() {
    RenderSettings::ambientLight = ambientLight;
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::fogMode = static_cast<FogMode>(fogMode);
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    // An empty skybox keeps the one already set, unlike the other fields, which overwrite
    // unconditionally.
    if (skybox) RenderSettings::skybox = skybox;
}

}  // namespace platform
