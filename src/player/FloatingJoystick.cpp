/*
 * Claims the stick for one pointer from press to release by storing its id, and passes that
 * pointer's events on to the base Joystick. The id -1 means the stick is free; until then, events
 * of other pointers are dropped.
 */
#include "player/FloatingJoystick.h"

#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(FloatingJoystick, r) {
    r.Base<Joystick>();
    r.Field("isFreeze", &FloatingJoystick::isFreeze);
}

void FloatingJoystick::Start() { ShowBackground(false); }

void FloatingJoystick::OnPointerDown(const PointerEventData& e) {
    if (activeTouchId != -1) return;
    activeTouchId = e.pointerId;
    // The background is placed before the base drag runs, so that drag already sees the new
    // position.
    if (RectTransform* bg = background.get()) bg->set_anchoredPosition(ScreenPointToAnchoredPosition(e.position));
    ShowBackground(true);
    // The axes read the pointer's offset at once.
    Joystick::OnDrag(e);
}

void FloatingJoystick::OnDrag(const PointerEventData& e) {
    if (e.pointerId != activeTouchId) return;
    Joystick::OnDrag(e);
}

void FloatingJoystick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId != activeTouchId) return;
    ShowBackground(false);
    Joystick::OnPointerUp(e);
    activeTouchId = -1;
}

void FloatingJoystick::SetJoystickPosition(float x, float y) { SetInput({x, y}); }

void FloatingJoystick::ShowBackground(bool on) {
    if (RectTransform* bg = background.get()) bg->gameObject()->SetActive(on);
}

}  // namespace game
