#pragma once
// The stage's floor alternatives; the pattern picks the floor renderer's material.
#include <memory>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/Render.h"

namespace game {

class TextureController : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::Material>> textureMaterials;
    int currentPattern = 0;
    platform::Ref<platform::MeshRenderer> floorMaterial;

    void awakeParams();
};

}  // namespace game
