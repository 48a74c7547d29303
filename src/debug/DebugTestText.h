#pragma once
// One read-out line of the debug canvas: the build version, or one of the segment text lines.
#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class DebugTestText : public platform::Component {
public:
    int isVersion = 0;
    platform::Ref<platform::Text> versionText;
    platform::Ref<platform::Text> ContentsText;
    int testNum = 0;

    void Start() override;

    void StartDisp();
};

}  // namespace game
