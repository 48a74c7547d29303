/*
 * Keeps the stored value, the linked graphic and the change event in step, whether the change
 * comes from code or a click.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RAGTAP_COMPONENT(Toggle, r) {
    r.Field("interactable", &Toggle::interactable)
        .Field("isOn", &Toggle::isOnValue)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("graphic", &Toggle::graphic);
}

void Toggle::Awake() {
    EnsureRectTransform(*gameObject());
    showState();
}

void Toggle::set_isOn(bool on) {
    if (on == isOnValue) return;
    // Stored and shown before the event runs, so listeners that read isOn() see the new value.
    isOnValue = on;
    showState();
    onValueChanged.Invoke(on);
}

// There is no early return, so the graphic is refreshed even when the value is unchanged.
void Toggle::SetIsOnWithoutNotify(bool on) {
    isOnValue = on;
    showState();
}

void Toggle::showState() {
    if (Graphic* g = graphic.get()) g->set_enabled(isOnValue);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && interactable && GroupsAllowInteraction(*this)) set_isOn(!isOnValue);
}

}  // namespace platform
