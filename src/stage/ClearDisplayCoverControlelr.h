#pragma once
// The clear screen's full-screen cover: fades out shortly after the screen appears, revealing it.
#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class ClearDisplayCoverControlelr : public platform::Component {
public:
    platform::Ref<platform::Image> cover;

    void Start() override;

    platform::Routine FadeOut(platform::Image* image, float duration, float delay);
};

}  // namespace game
