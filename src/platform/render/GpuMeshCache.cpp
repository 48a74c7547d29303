/*
 * Keeps a vertex array, a vertex buffer and an index buffer for each mesh, and leaves the vertex
 * array bound for the caller's draw. Plain and smoothed forms live in separate maps, so a mesh
 * drawn both ways has two entries, each with its own version. Binding uploads only when the mesh,
 * its version or the GL context has changed. Sweep releases entries, and the destructor uses it to
 * release them all.
 */
#include "platform/render/GpuMeshCache.h"

#include <epoxy/gl.h>

#include <map>
#include <tuple>
#include <vector>

namespace platform::render {

GpuMeshCache::~GpuMeshCache() { Sweep(true); }

int GpuMeshCache::Bind(const std::shared_ptr<Mesh>& mesh) { return bind(entries_, mesh, false); }
int GpuMeshCache::BindSmooth(const std::shared_ptr<Mesh>& mesh) { return bind(smooth_, mesh, true); }

namespace {
// Sums the normals at each position, then normalises. A cube corner with normals (1,0,0), (0,1,0)
// and (0,0,1) sums to (1,1,1) and gives about 0.577 on each axis. Positions must match exactly, as
// there is no tolerance.
std::vector<Vector3> smoothNormals(const Mesh& m) {
    std::vector<Vector3> out(m.vertices.size());
    std::map<std::tuple<float, float, float>, Vector3> sums;
    for (size_t i = 0; i < m.vertices.size() && i < m.normals.size(); ++i) {
        Vector3 p = m.vertices[i];
        sums[{p.x, p.y, p.z}] += m.normals[i];
    }
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        Vector3 p = m.vertices[i];
        auto it = sums.find({p.x, p.y, p.z});
        out[i] = it == sums.end() ? Vector3::Up() : it->second.normalized();
    }
    return out;
}
}  // namespace

int GpuMeshCache::bind(std::unordered_map<const Mesh*, Entry>& map, const std::shared_ptr<Mesh>& mesh, bool smooth) {
    // Returns before binding, so the previous vertex array is still bound and the caller must not
    // draw on 0.
    if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return 0;
    Entry& e = map[mesh.get()];
    // The key is a bare address that a new mesh can reuse after the old one is freed. The weak
    // pointer tells the two apart, and live() catches a changed context.
    bool same = !e.mesh.expired() && e.mesh.lock() == mesh && e.vao.live();
    if (!same || e.version != mesh->version) {
        e.mesh = mesh;
        upload(e, *mesh, smooth);
    }
    glBindVertexArray(e.vao.id);
    return e.indexCount;
}

void GpuMeshCache::upload(Entry& e, const Mesh& m, bool smooth) {
    // A new version refills the existing buffers. The three names are always made together, so the
    // vertex array's state stands for all of them.
    if (!e.vao.live()) {
        GLuint vao = 0, buffers[2] = {0, 0};
        glGenVertexArrays(1, &vao);
        glGenBuffers(2, buffers);
        e.vao.set(vao);
        e.vbo.set(buffers[0]);
        e.ebo.set(buffers[1]);
    }
    // position 3, normal 3, uv 2, colour 4
    std::vector<Vector3> smoothed;
    if (smooth) smoothed = smoothNormals(m);
    const std::vector<Vector3>& normals = smooth ? smoothed : m.normals;
    std::vector<float> data;
    data.reserve(m.vertices.size() * 12);
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        Vector3 p = m.vertices[i];
        // Missing attributes get defaults, so each vertex still fills 12 floats and the stride
        // holds.
        Vector3 n = i < normals.size() ? normals[i] : Vector3::Up();
        Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2::Zero();
        Color c = i < m.colors.size() ? m.colors[i] : Color::White();
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    std::vector<unsigned> indices;
    indices.reserve(m.triangles.size());
    // One or two leftover indices are ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        int a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
        int n = static_cast<int>(m.vertices.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // skip broken triangles
        indices.insert(indices.end(), {static_cast<unsigned>(a), static_cast<unsigned>(b), static_cast<unsigned>(c)});
    }
    // The vertex array must be bound first, because it records the index buffer binding and the
    // attribute layout set below.
    glBindVertexArray(e.vao.id);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ebo.id);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    // Counted in floats: colour starts at float 8, which is byte 32 of a 48-byte vertex.
    const int offsets[4] = {0, 3, 6, 8}, sizes[4] = {3, 3, 2, 4};
    for (int a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(static_cast<GLuint>(a));
        glVertexAttribPointer(static_cast<GLuint>(a), sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(offsets[a] * sizeof(float))));
    }
    e.version = m.version;
    // Counts the indices kept, which can be fewer than the mesh's triangles array holds.
    e.indexCount = static_cast<int>(indices.size());
}

void GpuMeshCache::free(Entry& e) {
    // Names from a context that is gone are only forgotten, since the same numbers may belong to
    // other objects in the current one.
    if (e.vao.live()) {
        GLuint vao = e.vao.id, buffers[2] = {e.vbo.id, e.ebo.id};
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(2, buffers);
    }
    e.vao.forget();
    e.vbo.forget();
    e.ebo.forget();
}

void GpuMeshCache::Sweep(bool all) {
    for (auto* map : {&entries_, &smooth_})
        for (auto it = map->begin(); it != map->end();) {
            if (all || it->second.mesh.expired()) {
                free(it->second);
                // erase returns the next entry, so the iterator must not be advanced again here.
                it = map->erase(it);
            } else {
                ++it;
            }
        }
}

}  // namespace platform::render
