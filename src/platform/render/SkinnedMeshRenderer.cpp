/*
 * Applies blend shape weights to a mesh on the CPU and hands the result to the renderer. drawMesh
 * finds the source mesh, returns it untouched when no weight matters, and otherwise bakes into a
 * private mesh that is reused until the source or the weights change. Weights may be written
 * directly or through SetBlendShapeWeight, as drawMesh compares the whole list with the one last
 * baked.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshFilter.h"

namespace platform {

RAGTAP_COMPONENT(SkinnedMeshRenderer, r) {
    // Both names fill the same list, so data may use either.
    r.Field("materials", &SkinnedMeshRenderer::sharedMaterials)
        .Field("sharedMaterials", &SkinnedMeshRenderer::sharedMaterials)
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
}

SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

std::shared_ptr<Mesh> SkinnedMeshRenderer::sourceMesh() {
    if (sharedMesh) return sharedMesh;
    MeshFilter* f = GetComponent<MeshFilter>();
    return f ? f->currentMesh() : nullptr;
}

int SkinnedMeshRenderer::blendShapeCount() {
    auto m = sourceMesh();
    return m ? m->blendShapeCount() : 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) {
    // A shape whose weight was never stored reads as 0, as does a bad index.
    if (index < 0 || index >= static_cast<int>(blendShapeWeights.size())) return 0;
    return blendShapeWeights[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    int count = blendShapeCount();
    if (index < 0 || index >= count) {
        Log::Error(name() + ": blend shape index " + std::to_string(index) + " is out of range (count " +
                   std::to_string(count) + ")");
        return;
    }
    // The list may be shorter than the shape count until a weight is first set; new entries start
    // at 0.
    if (blendShapeWeights.size() < static_cast<size_t>(count)) blendShapeWeights.resize(static_cast<size_t>(count), 0);
    blendShapeWeights[static_cast<size_t>(index)] = weight;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
    auto src = sourceMesh();
    if (!src) {
        out.Clear();
        return;
    }
    out.vertices = src->vertices;
    out.normals = src->normals;
    out.uv = src->uv;
    out.colors = src->colors;
    out.triangles = src->triangles;
    out.name = src->name;
    for (size_t s = 0; s < src->blendShapes.size() && s < blendShapeWeights.size(); ++s) {
        // Weights are percentages: 50 moves a vertex with delta 0.2 by 0.1. Shapes add up, each on
        // top of the ones before.
        float k = blendShapeWeights[s] / 100.0f;
        if (k == 0) continue;
        const BlendShape& shape = src->blendShapes[s];
        for (size_t i = 0; i < out.vertices.size() && i < shape.deltaVertices.size(); ++i)
            out.vertices[i] += shape.deltaVertices[i] * k;
        for (size_t i = 0; i < out.normals.size() && i < shape.deltaNormals.size(); ++i)
            out.normals[i] += shape.deltaNormals[i] * k;
    }
    // Adding deltas changes the length of the normals, so they are brought back to unit length
    // once, after all shapes.
    if (!out.normals.empty())
        for (auto& n : out.normals) n = n.normalized();
    // The baked mesh keeps its address between bakes, so a pointer alone cannot show that its
    // content is new.
    out.MarkChanged();
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::drawMesh() {
    auto src = sourceMesh();
    if (!src || src->blendShapes.empty()) return src;
    bool anyWeight = std::any_of(blendShapeWeights.begin(), blendShapeWeights.end(), [](float w) { return w != 0; });
    if (!anyWeight) return src;
    if (!baked_) baked_ = std::make_shared<Mesh>();
    // bakedFrom_ is only compared, never read through, and the version catches edits to the same
    // mesh.
    if (bakedFrom_ != src.get() || bakedVersion_ != src->version || bakedWeights_ != blendShapeWeights) {
        BakeMesh(*baked_);
        bakedFrom_ = src.get();
        bakedVersion_ = src->version;
        bakedWeights_ = blendShapeWeights;
    }
    return baked_;
}

}  // namespace platform
