/*
 * Registers the group's fields by name; graphics and buttons read them while walking up their
 * parents.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

RAGTAP_COMPONENT(CanvasGroup, r) {
    r.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

CanvasGroup::~CanvasGroup() = default;

}  // namespace platform
