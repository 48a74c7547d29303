/*
 * Builds the primitive meshes and derives normals and bounds from a mesh's own arrays. Primitive
 * looks up a finished master by kind, has buildPrimitive make it on first use, and returns a copy.
 * The shape builders go through addVertex and then addFacing, which reads the stored positions
 * back, so vertices must be added before the triangles that use them.
 */
#include "platform/core/Mesh.h"

#include <cmath>
#include <map>

namespace platform {

namespace {

// Adds a triangle that faces `outward`: front faces wind clockwise seen from the front, which
// makes Cross(b - a, c - a) point out of the front.
void addFacing(Mesh& m, int a, int b, int c, Vector3 outward) {
    Vector3 n = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    // Swapping two corners reverses the winding, so callers may pass them in either order. A zero
    // dot, as from a triangle with no area, keeps the given order.
    if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
    m.triangles.insert(m.triangles.end(), {a, b, c});
}

// Grows the three arrays together, since one triangle index reads all of them, and returns the new
// vertex's index.
int addVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(uv);
    return static_cast<int>(m.vertices.size()) - 1;
}

// A flat grid of (segs x segs) quads centred on `centre`, spanning `right` and `up` (full edges),
// facing `normal`.
void addGrid(Mesh& m, Vector3 centre, Vector3 right, Vector3 up, Vector3 normal, int segs) {
    // Taken before anything is added, so a grid can be appended to a mesh that already has
    // vertices, as the cube's faces are.
    int base = static_cast<int>(m.vertices.size());
    for (int j = 0; j <= segs; ++j)
        for (int i = 0; i <= segs; ++i) {
            float u = static_cast<float>(i) / segs, v = static_cast<float>(j) / segs;
            addVertex(m, centre + right * (u - 0.5f) + up * (v - 0.5f), normal, {u, v});
        }
    int row = segs + 1;
    for (int j = 0; j < segs; ++j)
        for (int i = 0; i < segs; ++i) {
            // Vertices lie row by row, segs + 1 to a row. With base 0 and segs 10, j = 1 and i = 2
            // give bl = 13, br = 14, tl = 24 and tr = 25.
            int bl = base + j * row + i, br = bl + 1, tl = bl + row, tr = tl + 1;
            addFacing(m, bl, tl, tr, normal);
            addFacing(m, bl, tr, br, normal);
        }
}

// Each face gets four vertices of its own, 24 in all, so normals stay flat and edges look sharp.
std::shared_ptr<Mesh> cube() {
    auto m = std::make_shared<Mesh>();
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int a = 0; a < 3; ++a)
        for (float s : {1.0f, -1.0f}) {
            Vector3 n = axes[a] * s;
            // The two faces along y cannot use Up as an edge: it is parallel to n, and the cross
            // product below would be zero.
            Vector3 up = a == 1 ? Vector3::Forward() : Vector3::Up();
            Vector3 right = Vector3::Cross(n, up);
            addGrid(*m, n * 0.5f, right, up, n, 1);
        }
    return m;
}

// Latitude-longitude sphere of radius r; rings above the equator are raised by `stretch`, those
// below lowered (a capsule when stretch > 0).
std::shared_ptr<Mesh> roundBody(float r, float stretch, int lon, int lat) {
    auto m = std::make_shared<Mesh>();
    struct Ring { float angle; float offset; };
    std::vector<Ring> rings;
    for (int j = 0; j <= lat; ++j) {
        float a = -Mathf::PI / 2 + Mathf::PI * static_cast<float>(j) / lat;
        // A capsule needs the equator twice, at -stretch and +stretch, to leave its straight wall
        // between them. This relies on an even lat: with 16, ring 8 has the angle -PI/2 + PI *
        // 8/16 = 0.
        if (stretch > 0 && j == lat / 2) {
            rings.push_back({a, -stretch});
            rings.push_back({a, stretch});
        } else {
            rings.push_back({a, a < 0 ? -stretch : stretch});
        }
    }
    float total = 2 * (r + stretch);
    for (size_t j = 0; j < rings.size(); ++j)
        for (int i = 0; i <= lon; ++i) {
            // i runs to lon inclusive, so the seam has two vertices in one place, with u = 0 and u
            // = 1; sharing one would squeeze the whole texture into the last strip.
            float t = 2 * Mathf::PI * static_cast<float>(i) / lon;
            Vector3 n(std::cos(rings[j].angle) * std::sin(t), std::sin(rings[j].angle), std::cos(rings[j].angle) * std::cos(t));
            // The offset moves the point but not the normal, so normals on the capsule's wall stay
            // horizontal.
            Vector3 p = n * r + Vector3(0, rings[j].offset, 0);
            addVertex(*m, p, n, {static_cast<float>(i) / lon, (p.y + total / 2) / total});
        }
    int row = lon + 1;
    for (size_t j = 0; j + 1 < rings.size(); ++j)
        for (int i = 0; i < lon; ++i) {
            int a = static_cast<int>(j) * row + i, b = a + 1, c = a + row, d = c + 1;
            Vector3 out = (m->normals[a] + m->normals[b] + m->normals[c] + m->normals[d]).normalized();
            // Skip the degenerate halves of the pole quads.
            if (j != 0) addFacing(*m, a, c, b, out);
            // In the last band c and d both sit on the top pole, so only the other triangle has
            // any area.
            if (j + 2 != rings.size()) addFacing(*m, b, c, d, out);
        }
    return m;
}

std::shared_ptr<Mesh> cylinder(int segs) {
    auto m = std::make_shared<Mesh>();
    // h is half the height: the body runs from y = -1 to y = 1.
    const float r = 0.5f, h = 1.0f;
    for (int i = 0; i <= segs; ++i) {
        float t = 2 * Mathf::PI * static_cast<float>(i) / segs;
        Vector3 n(std::sin(t), 0, std::cos(t));
        float u = static_cast<float>(i) / segs;
        addVertex(*m, n * r + Vector3(0, -h, 0), n, {u, 0});
        addVertex(*m, n * r + Vector3(0, h, 0), n, {u, 1});
    }
    for (int i = 0; i < segs; ++i) {
        // Side vertices come in bottom and top pairs, so a and c are bottom, b and d top.
        int a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        Vector3 out = (m->normals[a] + m->normals[c]).normalized();
        addFacing(*m, a, b, d, out);
        addFacing(*m, a, d, c, out);
    }
    // The caps repeat the rim positions because their normals point along y, not outward.
    for (float side : {1.0f, -1.0f}) {
        Vector3 n(0, side, 0);
        int centre = addVertex(*m, Vector3(0, h * side, 0), n, {0.5f, 0.5f});
        int first = static_cast<int>(m->vertices.size());
        for (int i = 0; i <= segs; ++i) {
            float t = 2 * Mathf::PI * static_cast<float>(i) / segs;
            addVertex(*m, Vector3(std::sin(t) * r, h * side, std::cos(t) * r), n,
                      {0.5f + std::sin(t) * 0.5f, 0.5f + std::cos(t) * 0.5f});
        }
        for (int i = 0; i < segs; ++i) addFacing(*m, centre, first + i, first + i + 1, n);
    }
    return m;
}

}  // namespace

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::Zero());
    const int n = static_cast<int>(vertices.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // A triangle with an index out of range is skipped whole, before any vertex is read.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        // Area-weighted: the cross product's length is twice the triangle's area.
        Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& v : normals) {
        float len = v.magnitude();
        // A vertex with no usable triangle, or whose faces cancel out, gets a zero normal and no
        // division by almost nothing.
        v = len > 1e-12f ? v / len : Vector3::Zero();
    }
    ++version;
}

Vector3 Mesh::boundsMin() const {
    // An empty mesh reports the origin here and in boundsMax, a box of no size.
    if (vertices.empty()) return Vector3::Zero();
    Vector3 lo = vertices[0];
    for (const auto& v : vertices) lo = Vector3::Min(lo, v);
    return lo;
}

Vector3 Mesh::boundsMax() const {
    if (vertices.empty()) return Vector3::Zero();
    Vector3 hi = vertices[0];
    for (const auto& v : vertices) hi = Vector3::Max(hi, v);
    return hi;
}

namespace {

std::shared_ptr<Mesh> buildPrimitive(const std::string& kind) {
    std::shared_ptr<Mesh> m;
    if (kind == "Cube") m = cube();
    else if (kind == "Sphere") m = roundBody(0.5f, 0, 24, 16);
    else if (kind == "Capsule") m = roundBody(0.5f, 0.5f, 24, 16);
    else if (kind == "Cylinder") m = cylinder(24);
    else if (kind == "Plane") {
        m = std::make_shared<Mesh>();
        addGrid(*m, Vector3::Zero(), Vector3::Right() * 10, Vector3::Forward() * 10, Vector3::Up(), 10);
    } else if (kind == "Quad") {
        m = std::make_shared<Mesh>();
        addGrid(*m, Vector3::Zero(), Vector3::Right(), Vector3::Up(), Vector3::Back(), 1);
    } else {
        return nullptr;
    }
    m->name = kind;
    m->MarkChanged();
    return m;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::RoundPrimitive(const std::string& kind, int lon, int lat) {
    if (kind != "Sphere" && kind != "Capsule") return nullptr;
    // Built afresh on each call, not kept as Primitive's masters are. lon and lat are used as
    // divisors, so both must be positive.
    std::shared_ptr<Mesh> m = roundBody(0.5f, kind == "Sphere" ? 0.0f : 0.5f, lon, lat);
    m->name = kind;
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::Primitive(const std::string& kind) {
    // Every stage load asks for hundreds; each gets its own copy of one built once, as callers
    // may change theirs.
    static std::map<std::string, std::shared_ptr<const Mesh>> built;
    auto it = built.find(kind);
    if (it == built.end()) {
        std::shared_ptr<const Mesh> made = buildPrimitive(kind);
        // An unknown kind is not stored, so the map holds only real meshes and the copy below has
        // one to read.
        if (!made) return nullptr;
        it = built.emplace(kind, std::move(made)).first;
    }
    return std::make_shared<Mesh>(*it->second);
}

}  // namespace platform
