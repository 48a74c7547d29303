#pragma once
// Where sound is heard from; the scene puts it on the main camera. The first enabled one counts.
#include "platform/core/Component.h"

namespace platform {

class AudioListener : public Component {
public:
    ~AudioListener() override;
};

}  // namespace platform
