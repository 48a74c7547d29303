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
    // The primitive's name while the mesh drawn is still that primitive as made (not replaced,
    // not changed); empty otherwise.
    const std::string& untouchedPrimitive() const;

private:
    bool ownsCopy_ = false;
    std::weak_ptr<Mesh> made_;  // the primitive mesh made for `primitive`
    unsigned madeVersion_ = 0;
    std::string madeKind_;
};

}  // namespace platform
