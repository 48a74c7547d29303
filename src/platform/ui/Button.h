#pragma once
// A clickable element: a press released over it runs onClick (scene calls, then code listeners).
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    UiEvent<> onClick;

    // Interactable itself and under every CanvasGroup above it.
    bool IsInteractable() const;
    void OnPointerClick(const PointerEventData&) override;
    void Awake() override;
};

// False when an enabled CanvasGroup on the object or above it is not interactable.
bool GroupsAllowInteraction(const Component& c);

}  // namespace platform
