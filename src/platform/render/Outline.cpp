/*
 * Registers the outline's settings by name and joins the outline to the engine's Renderer for as
 * long as it is enabled.
 */
#include "platform/render/Outline.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

namespace platform {

RAGTAP_COMPONENT(Outline, r) {
    r.Field("width", &Outline::width).Field("color", &Outline::color).Field("mode", &Outline::mode);
}

Outline::~Outline() = default;

void Outline::Awake() { Renderer::Ensure(gameObject()->engine()); }

void Outline::OnEnable() { Renderer::Ensure(gameObject()->engine()).Join(*this); }

void Outline::OnDisable() {
    // Does nothing when the engine has no Renderer, rather than creating one just to leave it.
    if (auto* r = gameObject()->engine().system<Renderer>()) r->Leave(*this);
}

}  // namespace platform
