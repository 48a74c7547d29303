#pragma once
// What MeshRenderer and SkinnedMeshRenderer share: materials (shared, or per-renderer instances
// made on first access through material()/materials()) and visibility.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Mesh.h"
#include "platform/render/Material.h"

namespace platform {

class RendererComponent : public Component {
public:
    ~RendererComponent() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::shared_ptr<Material>> sharedMaterials;

    std::shared_ptr<Material> sharedMaterial() const;
    void set_sharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of its first material, made on first call.
    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> m);
    // Own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();
    void set_materials(std::vector<std::shared_ptr<Material>> ms);
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> ms);

    // The mesh to draw this frame (deformed for skinned renderers); may be null.
    virtual std::shared_ptr<Mesh> drawMesh() = 0;
    // The primitive drawMesh gives while it is that primitive as made ("Sphere", ...), so that a
    // coarser one may stand in for it; else empty.
    virtual const std::string& drawnPrimitive();
    // Whether other shapes may sit in this one or it in them (it has children, or its parent draws).
    virtual bool nested() { return false; }
    // A sphere holding `mesh` (what drawMesh gave) where `model` puts it.
    void BoundingSphere(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& model, Vector3& centre, float& radius);

private:
    std::shared_ptr<Material> instanced(size_t i);
    void pruneInstances();
    std::vector<std::shared_ptr<Material>> instances_;  // this renderer's own copies
    // The local box of the mesh last asked about, until it changes.
    std::weak_ptr<Mesh> boundsOf_;
    unsigned boundsVersion_ = 0;
    Vector3 boundsCentre_, boundsExtents_;
};

}  // namespace platform
