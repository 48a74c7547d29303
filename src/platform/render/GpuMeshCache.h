#pragma once
// GPU buffers of meshes, rebuilt when a mesh's version changes and dropped when the mesh is gone.
#include <memory>
#include <unordered_map>

#include "platform/core/Mesh.h"
#include "platform/render/GlHandle.h"

namespace platform::render {

class GpuMeshCache {
public:
    ~GpuMeshCache();
    // Binds the mesh's vertex array and returns its index count (0: nothing to draw).
    int Bind(const std::shared_ptr<Mesh>& mesh);
    // The same with normals averaged over vertices that share a position, so that a hull pushed
    // out along them stays closed at hard edges (outlines).
    int BindSmooth(const std::shared_ptr<Mesh>& mesh);
    // Frees buffers of meshes that no longer exist; everything when `all`.
    void Sweep(bool all = false);
    size_t size() const { return entries_.size() + smooth_.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        unsigned version = 0;
        GlHandle vao, vbo, ebo;
        int indexCount = 0;
    };
    int bind(std::unordered_map<const Mesh*, Entry>& map, const std::shared_ptr<Mesh>& mesh, bool smooth);
    void upload(Entry& e, const Mesh& m, bool smooth);
    void free(Entry& e);
    std::unordered_map<const Mesh*, Entry> entries_, smooth_;
};

}  // namespace platform::render
