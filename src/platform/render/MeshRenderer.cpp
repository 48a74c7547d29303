/*
 * Answers what to draw by asking the MeshFilter on the same object at each call, so a filter added
 * or swapped later is picked up. Without a filter there is no mesh and the primitive name is
 * empty.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshFilter.h"

namespace platform {

RAGTAP_COMPONENT(MeshRenderer, r) {
    r.Field("materials", &MeshRenderer::sharedMaterials).Field("sharedMaterials", &MeshRenderer::sharedMaterials);
}

MeshRenderer::~MeshRenderer() = default;

std::shared_ptr<Mesh> MeshRenderer::drawMesh() {
    MeshFilter* f = GetComponent<MeshFilter>();
    return f ? f->currentMesh() : nullptr;
}

const std::string& MeshRenderer::drawnPrimitive() {
    static const std::string none;
    MeshFilter* f = GetComponent<MeshFilter>();
    return f ? f->untouchedPrimitive() : none;
}

bool MeshRenderer::nested() {
    const Transform& t = transform();
    // True with any child at all, but upwards just the direct parent is checked for a
    // MeshRenderer.
    return t.childCount() > 0 || (t.parent() && t.parent()->GetComponent<MeshRenderer>());
}

}  // namespace platform
