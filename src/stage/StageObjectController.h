#pragma once
// The stage's object sets: the pattern keeps one set active and the others hidden.
#include <vector>

#include "platform/core/Core.h"

namespace game {

class StageManager;

class StageObjectController : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> stageObjects;
    int currentPattern = 0;
    platform::Ref<StageManager> stageManager;

    void awakeParams();

private:
    bool warnedNoStageManager_ = false;
};

}  // namespace game
