#pragma once
// Marks a component that wants pointer events for its whole subtree: the UI sends a hit to the
// nearest object up the parent chain that holds one, instead of to the graphic that was hit.
#include "platform/ui/PointerEventData.h"

namespace platform {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // A press released over the object that received it.
    virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace platform
