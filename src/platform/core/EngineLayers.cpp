// Layer names.
#include "platform/core/Engine.h"


namespace platform {

// Maps layer numbers 0 to 31 to names; other numbers are ignored when naming and give an empty
// name when read.
void Engine::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) layerNames_[static_cast<size_t>(layer)] = name;
}

int Engine::NameToLayer(const std::string& name) const {
    // Otherwise an empty query would match the first unnamed layer.
    if (name.empty()) return -1;
    for (size_t i = 0; i < layerNames_.size(); ++i)
        if (layerNames_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Engine::LayerToName(int layer) const {
    if (layer < 0 || layer >= 32) return {};
    return layerNames_[static_cast<size_t>(layer)];
}

}  // namespace platform
