#pragma once
// The on-screen stick on "FJ": its background appears where the first finger lands and follows
// only that finger; other fingers on the area are left to the punch.
#include "platform/core/Core.h"
#include "platform/ui/Joystick.h"

namespace game {

class FloatingJoystick : public platform::Joystick {
public:
    int isFreeze = 0;

private:
    int activeTouchId = -1;

public:
    void Start() override;
    void OnPointerDown(const platform::PointerEventData& e) override;
    void OnDrag(const platform::PointerEventData& e) override;
    void OnPointerUp(const platform::PointerEventData& e) override;

    // Sets the axes directly (normalised above length 1) and places the knob to match.
    void SetJoystickPosition(float x, float y);

private:
    void ShowBackground(bool on);
};

}  // namespace game
