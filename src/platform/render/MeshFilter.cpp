/*
 * Supplies the mesh an object draws, building a named primitive on demand and giving out a private
 * copy when a caller wants to edit. It also remembers which primitive it built and at what
 * version, so untouchedPrimitive can tell whether that mesh is still drawn unmodified.
 */
#include "platform/render/MeshFilter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

namespace platform {

RAGTAP_COMPONENT(MeshFilter, r) {
    r.Field("sharedMesh", &MeshFilter::sharedMesh).Field("mesh", &MeshFilter::sharedMesh).Field("primitive", &MeshFilter::primitive);
}

MeshFilter::~MeshFilter() = default;

void MeshFilter::Awake() {
    Renderer::Ensure(gameObject()->engine());
    currentMesh();
}

std::shared_ptr<Mesh> MeshFilter::currentMesh() {
    if (!sharedMesh && !primitive.empty()) {
        sharedMesh = Mesh::Primitive(primitive);
        if (!sharedMesh) {
            Log::Error(name() + ": MeshFilter primitive \"" + primitive + "\" is unknown");
            // Clearing the name stops the same error from being logged on each later call.
            primitive.clear();
        } else {
            made_ = sharedMesh;
            madeVersion_ = sharedMesh->version;
            madeKind_ = primitive;
        }
    }
    return sharedMesh;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!ownsCopy_) {
        auto source = currentMesh();
        // With no source mesh the caller still gets an empty one to fill in.
        sharedMesh = source ? std::make_shared<Mesh>(*source) : std::make_shared<Mesh>();
        sharedMesh->MarkChanged();
        ownsCopy_ = true;
    }
    return sharedMesh;
}

const std::string& MeshFilter::untouchedPrimitive() const {
    static const std::string none;
    // Owner comparison: a weak pointer keeps its control block, so a later mesh never passes for it.
    const bool same = sharedMesh && !made_.owner_before(sharedMesh) && !sharedMesh.owner_before(made_);
    // The same mesh with a newer version has been edited since it was made, so it no longer counts
    // as the primitive.
    return same && sharedMesh->version == madeVersion_ ? madeKind_ : none;
}

void MeshFilter::set_mesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    // Counts the assigned mesh as this filter's own, so mesh() returns it as is and does not copy
    // it.
    ownsCopy_ = true;
}

}  // namespace platform
