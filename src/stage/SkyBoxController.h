#pragma once
// The stage's sky alternatives; the pattern picks which material the scene's sky uses.
#include <memory>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/Render.h"

namespace game {

class SkyBoxController : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::Material>> skyboxMaterials;
    int currentPattern = 0;

    void awakeParams();
};

}  // namespace game
