/*
 * Runs the click listeners only while the button is active, enabled, interactable itself and not
 * blocked by a CanvasGroup. GroupsAllowInteraction walks the parent chain anew on each call, so a
 * change to a group counts from the next click without any notification.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RAGTAP_COMPONENT(Button, r) {
    r.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
}

bool GroupsAllowInteraction(const Component& c) {
    for (Transform* t = &c.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

void Button::Awake() { EnsureRectTransform(*gameObject()); }

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(*this); }

void Button::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace platform
