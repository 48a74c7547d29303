#include "platform/render/RendererComponent.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

namespace platform {

RendererComponent::~RendererComponent() = default;

void RendererComponent::Awake() { Renderer::Ensure(gameObject()->engine()); }

std::shared_ptr<Material> RendererComponent::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
}

void RendererComponent::set_sharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(m);
    pruneInstances();
}

std::shared_ptr<Material> RendererComponent::instanced(size_t i) {
    auto& slot = sharedMaterials[i];
    if (!slot) return nullptr;
    if (std::find(instances_.begin(), instances_.end(), slot) == instances_.end()) {
        slot = std::make_shared<Material>(*slot);
        slot->name += " (Instance)";
        instances_.push_back(slot);
    }
    return slot;
}

std::shared_ptr<Material> RendererComponent::material() {
    if (sharedMaterials.empty()) return nullptr;
    return instanced(0);
}

void RendererComponent::set_material(std::shared_ptr<Material> m) { set_sharedMaterial(std::move(m)); }

void RendererComponent::pruneInstances() {
    std::erase_if(instances_, [this](const std::shared_ptr<Material>& m) {
        return std::find(sharedMaterials.begin(), sharedMaterials.end(), m) == sharedMaterials.end();
    });
}

std::vector<std::shared_ptr<Material>> RendererComponent::materials() {
    for (size_t i = 0; i < sharedMaterials.size(); ++i) instanced(i);
    return sharedMaterials;
}

void RendererComponent::set_materials(std::vector<std::shared_ptr<Material>> ms) {
    sharedMaterials = std::move(ms);
    pruneInstances();
}

void RendererComponent::set_sharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    sharedMaterials = std::move(ms);
    pruneInstances();
}

}  // namespace platform
