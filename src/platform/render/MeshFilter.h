#pragma once
// The mesh an object draws: a shared mesh asset, or a primitive by name ("Cube", "Sphere", ...).
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Mesh.h"

namespace platform {

class MeshFilter : public Component {
public:
    ~MeshFilter() override;
    void Awake() override;

    std::shared_ptr<Mesh> sharedMesh;
    std::string primitive;  // used when sharedMesh is empty

    // The mesh to draw (the primitive is made on first use); may be null.
    std::shared_ptr<Mesh> currentMesh();
    // This filter's own copy of the mesh, made on first call (edits then touch only this object).
    std::shared_ptr<Mesh> mesh();
    void set_mesh(std::shared_ptr<Mesh> m);

private:
    bool ownsCopy_ = false;
};

}  // namespace platform
