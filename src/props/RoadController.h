#pragma once
// A road whose texture scrolls along it: once a second, twice for the fast road (type 1).
#include <memory>

#include "platform/core/Core.h"
#include "platform/render/Material.h"

namespace game {

class RoadController : public platform::Component {
public:
    float scrollSpeed = 0;
    std::shared_ptr<platform::Material> material;
    int rType = 0;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
