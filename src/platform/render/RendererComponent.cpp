/*
 * Keeps a renderer joined to the engine's Renderer while it is enabled, and manages its material
 * slots and the bounds of its mesh. sharedMaterials holds what the slots show, while instances_
 * records which of those pointers are copies made here. Reading through material() or materials()
 * swaps a slot's material for a copy once; the setters replace slots and then drop records of
 * copies no slot holds.
 */
#include "platform/render/RendererComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

namespace platform {

RendererComponent::~RendererComponent() = default;

void RendererComponent::Awake() { Renderer::Ensure(gameObject()->engine()); }

void RendererComponent::OnEnable() { Renderer::Ensure(gameObject()->engine()).Join(*this); }

void RendererComponent::OnDisable() {
    // Looked up rather than ensured: with no Renderer there is nothing to leave.
    if (auto* r = gameObject()->engine().system<Renderer>()) r->Leave(*this);
}

const std::string& RendererComponent::drawnPrimitive() {
    // Static because the caller gets a reference, which must outlive this call.
    static const std::string none;
    return none;
}

void RendererComponent::BoundingSphere(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& model, Vector3& centre,
                                       float& radius) {
    // Same owner: the weak reference keeps the mesh's control block, so no other mesh can share it.
    const bool same = !boundsOf_.owner_before(mesh) && !mesh.owner_before(boundsOf_) && !boundsOf_.expired();
    // The local box is recomputed only for another mesh or a new version; a moved object reuses
    // it.
    if (!same || boundsVersion_ != mesh->version) {
        const Vector3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
        boundsCentre_ = (lo + hi) * 0.5f;
        boundsExtents_ = (hi - lo) * 0.5f;
        boundsOf_ = mesh;
        boundsVersion_ = mesh->version;
    }
    centre = model.MultiplyPoint(boundsCentre_);
    float scale = 0;
    for (int c = 0; c < 3; ++c)
        scale = std::max(scale, model.m[0][c] * model.m[0][c] + model.m[1][c] * model.m[1][c] + model.m[2][c] * model.m[2][c]);
    // Half the box diagonal times the longest axis of the model: half extents (1, 1, 1) under
    // scale (1, 3, 2) give 1.732 * 3 = 5.196. The loop compares squares, so one root is enough.
    radius = boundsExtents_.magnitude() * std::sqrt(scale);
}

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
    // Two slots holding the same material end up with separate copies, since the first copy is a
    // new pointer and the second slot still holds the original.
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

// The material given is not recorded as a copy, so unless it already is one, the next material()
// call replaces it with a copy.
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
