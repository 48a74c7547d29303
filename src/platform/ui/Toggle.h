#pragma once
// An on/off switch. Changing the value runs onValueChanged at once with the new value; setting the
// value it already has runs nothing. A click flips it. Its graphic (a check mark), when linked, is
// shown exactly while it is on.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Graphic;

class Toggle : public Component, public PointerHandler {
public:
    bool interactable = true;
    bool isOnValue = false;  // the scene's "isOn"; read and write it through isOn() / set_isOn()
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOnValue; }
    void set_isOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData&) override;
    void Awake() override;

private:
    void showState();
};

}  // namespace platform
