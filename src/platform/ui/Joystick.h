#pragma once
// An on-screen stick. The pointer's offset from the background's centre, divided by the
// background's half size, gives the axes (clamped to the unit circle; below deadZone it reads
// zero). One pointer owns the stick from its down to its up; others are ignored. On release the
// axes are zero and the knob is centred. Derived controls override the pointer calls and call
// these base versions.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Joystick : public Component, public PointerHandler {
public:
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float handleRange = 1;  // knob travel, in background half sizes
    float deadZone = 0;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }
    // The pointer that holds the stick, -1 when none.
    int activePointerId() const { return pointerId_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void Awake() override;

protected:
    // The anchoredPosition that puts the background's pivot at a screen point.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screen) const;
    // Sets the axes directly (clamped to the unit circle) and places the knob to match.
    void SetInput(Vector2 v);
    void Release();

private:
    Vector2 input_;
    int pointerId_ = -1;
};

}  // namespace platform
