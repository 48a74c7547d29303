/*
 * Turns one pointer's position into stick axes and moves the knob to match. Down claims the stick
 * and passes straight to OnDrag, so a press registers before any movement; up goes through
 * Release. Every change of the axes runs through SetInput, which keeps input_ and the knob in
 * agreement.
 */
#include "platform/ui/Joystick.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

RAGTAP_COMPONENT(Joystick, r) {
    r.Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle)
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone);
}

void Joystick::Awake() { EnsureRectTransform(*gameObject()); }

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (pointerId_ != -1 && pointerId_ != e.pointerId) return;
    pointerId_ = e.pointerId;
    OnDrag(e);
}

void Joystick::OnDrag(const PointerEventData& e) {
    // A derived control may route the down straight to the drag: the first pointer takes the stick.
    if (pointerId_ == -1) pointerId_ = e.pointerId;
    if (e.pointerId != pointerId_) return;
    RectTransform* bg = background.get();
    if (!bg) return;
    Vector2 local;
    // When the point cannot be mapped, the last axes stay in force.
    if (!bg->ScreenPointToLocalPoint(e.position, local)) return;
    Rect r = bg->rect();
    Vector2 half{r.width * 0.5f, r.height * 0.5f};
    // An empty background would cause a division by zero below.
    if (half.x <= 0 || half.y <= 0) return;
    Vector2 c = r.center();
    // On a background 200 wide, a pointer 50 right of the centre gives x = 0.5.
    SetInput({(local.x - c.x) / half.x, (local.y - c.y) / half.y});
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (pointerId_ != -1 && e.pointerId != pointerId_) return;
    Release();
}

void Joystick::SetInput(Vector2 v) {
    float m = v.magnitude();
    if (m > 1) v = v / m;
    // Input beyond the dead zone is not rescaled: with a zone of 0.2, a push of 0.3 reads 0.3.
    if (m <= deadZone) v = {};
    input_ = v;
    if (RectTransform* h = handle.get()) {
        Vector2 half{0, 0};
        if (RectTransform* bg = background.get()) half = bg->size() * 0.5f;
        // Without a background, half is zero and the knob stays at its anchor.
        h->set_anchoredPosition({input_.x * half.x * handleRange, input_.y * half.y * handleRange});
    }
}

void Joystick::Release() {
    // Frees the stick for the next pointer.
    pointerId_ = -1;
    SetInput({});
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screen) const {
    RectTransform* bg = background.get();
    if (!bg) return {};
    RectTransform* parent = bg->parentRect();
    Vector2 local;
    // If the point cannot be mapped, the background's current position is returned, so a caller
    // that assigns the result leaves it in place.
    if (!parent || !parent->ScreenPointToLocalPoint(screen, local)) return bg->get_anchoredPosition();
    return local - bg->anchorReference();
}

}  // namespace platform
