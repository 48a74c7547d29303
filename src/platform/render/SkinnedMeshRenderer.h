#pragma once
// A renderer whose mesh carries blend shapes: weights (0..100 by index) are applied to the
// vertices as morph targets before drawing. The mesh is its own `sharedMesh`, or the object's
// MeshFilter mesh when that is empty.
#include <memory>
#include <vector>

#include "platform/render/RendererComponent.h"

namespace platform {

class SkinnedMeshRenderer : public RendererComponent {
public:
    ~SkinnedMeshRenderer() override;

    std::shared_ptr<Mesh> sharedMesh;
    std::vector<float> blendShapeWeights;  // scene data may preset them

    int blendShapeCount();
    float GetBlendShapeWeight(int index);
    // Indices outside 0..count-1 are ignored (with an error logged).
    void SetBlendShapeWeight(int index, float weight);
    // The mesh with the current weights applied.
    void BakeMesh(Mesh& out);

    std::shared_ptr<Mesh> drawMesh() override;

private:
    std::shared_ptr<Mesh> sourceMesh();
    std::shared_ptr<Mesh> baked_;
    const Mesh* bakedFrom_ = nullptr;
    unsigned bakedVersion_ = 0;
    std::vector<float> bakedWeights_;
};

}  // namespace platform
