#include "platform/render/Outline.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

namespace platform {

RAGTAP_COMPONENT(Outline, r) {
    r.Field("width", &Outline::width).Field("color", &Outline::color).Field("mode", &Outline::mode);
}

Outline::~Outline() = default;

void Outline::Awake() { Renderer::Ensure(gameObject()->engine()); }

}  // namespace platform
