#pragma once
// The UI kind: start here.
//   Canvas on a root object; RectTransform beside each element's Transform; Image, Text;
//   Button.onClick.AddListener(...); Toggle.set_isOn(...) with onValueChanged; CanvasGroup.alpha;
//   Joystick as the base of on-screen sticks. Pointer events reach Component::OnPointerDown /
//   OnDrag / OnPointerUp of the topmost element under each touch.
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiEvent.h"

namespace platform {
class Engine;
}

namespace platform::ui {

// Adds the UI system and links every UI component type into the registry (scenes name them).
UISystem& Install(Engine& engine);

}  // namespace platform::ui
