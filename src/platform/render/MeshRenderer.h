#pragma once
// Draws the object's MeshFilter mesh with its materials (one per submesh; extra ones draw the
// whole mesh again).
#include "platform/render/RendererComponent.h"

namespace platform {

class MeshRenderer : public RendererComponent {
public:
    ~MeshRenderer() override;
    std::shared_ptr<Mesh> drawMesh() override;
    const std::string& drawnPrimitive() override;
    bool nested() override;
};

}  // namespace platform
