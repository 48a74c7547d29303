/*
 * Exposes a light's settings by name through the type registry and keeps the light joined to the
 * engine's Renderer while it is enabled.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

namespace platform {

RAGTAP_COMPONENT(Light, r) {
    r.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
}

Light::~Light() = default;

void Light::Awake() { Renderer::Ensure(gameObject()->engine()); }

void Light::OnEnable() { Renderer::Ensure(gameObject()->engine()).Join(*this); }

void Light::OnDisable() {
    // Looks the renderer up without creating one, so disabling a light with no Renderer present
    // does nothing.
    if (auto* r = gameObject()->engine().system<Renderer>()) r->Leave(*this);
}

}  // namespace platform
