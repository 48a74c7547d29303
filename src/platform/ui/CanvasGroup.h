#pragma once
// Fades and gates a whole UI subtree: its alpha multiplies into every graphic below it.
#include "platform/core/Component.h"

namespace platform {

class CanvasGroup : public Component {
public:
    ~CanvasGroup() override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float get_alpha() const { return alpha; }
    void set_alpha(float a) { alpha = a; }
};

}  // namespace platform
