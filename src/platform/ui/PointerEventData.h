#pragma once
// One pointer event as the UI routes it (down, drag, up, click). Positions are screen pixels from
// the bottom-left corner.
#include "platform/core/Math.h"

namespace platform {

class GameObject;

struct PointerEventData {
    int pointerId = -1;          // the touch's finger id (>= 0); -1 for none
    Vector2 position;            // where the pointer is now
    Vector2 delta;               // movement since the previous event of this pointer
    Vector2 pressPosition;       // where it went down
    GameObject* pointerPress = nullptr;  // the object that received the down, if any
};

}  // namespace platform
