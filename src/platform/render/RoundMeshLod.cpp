#include "platform/render/RoundMeshLod.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform::render {

namespace {

struct Step {
    float belowPixels;  // bounding radius on screen under which this step draws
    int lon, lat;
};
// The full mesh has 24 x 16 segments. A circle of n sides sags r (1 - cos(pi / n)) between its
// corners: under half a pixel for 20 sides below 40 px, 16 below 26 px, 12 below 15 px, 8 below
// 6.6 px. Latitude steps alike; even, as the capsule splits at the equator.
constexpr Step kSteps[] = {{40.0f, 20, 12}, {26.0f, 16, 10}, {15.0f, 12, 8}, {6.5f, 8, 6}};
constexpr int kLevels = static_cast<int>(sizeof(kSteps) / sizeof(kSteps[0]));

// The same latitude-longitude body as the "Sphere" and "Capsule" primitives (radius r, rings above
// the equator raised by `stretch`, those below lowered), with fewer segments.
std::shared_ptr<Mesh> roundBody(float r, float stretch, int lon, int lat, const std::string& name) {
    auto m = std::make_shared<Mesh>();
    struct Ring { float angle; float offset; };
    std::vector<Ring> rings;
    for (int j = 0; j <= lat; ++j) {
        float a = -Mathf::PI / 2 + Mathf::PI * static_cast<float>(j) / static_cast<float>(lat);
        if (stretch > 0 && j == lat / 2) {
            rings.push_back({a, -stretch});
            rings.push_back({a, stretch});
        } else {
            rings.push_back({a, a < 0 ? -stretch : stretch});
        }
    }
    const float total = 2 * (r + stretch);
    for (const Ring& ring : rings)
        for (int i = 0; i <= lon; ++i) {
            float t = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(lon);
            Vector3 n(std::cos(ring.angle) * std::sin(t), std::sin(ring.angle), std::cos(ring.angle) * std::cos(t));
            Vector3 p = n * r + Vector3(0, ring.offset, 0);
            m->vertices.push_back(p);
            m->normals.push_back(n);
            m->uv.push_back({static_cast<float>(i) / static_cast<float>(lon), (p.y + total / 2) / total});
        }
    // Front faces wind clockwise seen from outside.
    auto facing = [&m](int a, int b, int c, Vector3 out) {
        Vector3 n = Vector3::Cross(m->vertices[b] - m->vertices[a], m->vertices[c] - m->vertices[a]);
        if (Vector3::Dot(n, out) < 0) std::swap(b, c);
        m->triangles.insert(m->triangles.end(), {a, b, c});
    };
    const int row = lon + 1;
    for (size_t j = 0; j + 1 < rings.size(); ++j)
        for (int i = 0; i < lon; ++i) {
            int a = static_cast<int>(j) * row + i, b = a + 1, c = a + row, d = c + 1;
            Vector3 out = (m->normals[a] + m->normals[b] + m->normals[c] + m->normals[d]).normalized();
            if (j != 0) facing(a, c, b, out);  // the pole quads are triangles
            if (j + 2 != rings.size()) facing(b, c, d, out);
        }
    m->name = name;
    m->MarkChanged();
    return m;
}

}  // namespace

float RoundMeshLod::PixelRadius(const Matrix4x4& model, const Matrix4x4& viewProj, const Matrix4x4& proj, int height) {
    // The largest axis scale: the round part is never wider than that (x 0.5 for the unit primitive).
    float scale = 0;
    for (int c = 0; c < 3; ++c)
        scale = std::max(scale, model.m[0][c] * model.m[0][c] + model.m[1][c] * model.m[1][c] + model.m[2][c] * model.m[2][c]);
    const float radius = 0.5f * std::sqrt(scale);
    const Vector3 c(model.m[0][3], model.m[1][3], model.m[2][3]);
    const auto& v = viewProj.m;
    const float w = v[3][0] * c.x + v[3][1] * c.y + v[3][2] * c.z + v[3][3];  // depth; 1 when orthographic
    const bool perspective = proj.m[3][3] == 0;
    if (w <= 0 || (perspective && w <= radius)) return std::numeric_limits<float>::max();
    return radius * std::fabs(proj.m[1][1]) / w * 0.5f * static_cast<float>(height);
}

std::shared_ptr<Mesh> RoundMeshLod::Pick(const std::string& primitive, const std::shared_ptr<Mesh>& own, const Matrix4x4& model,
                                         const Matrix4x4& viewProj, const Matrix4x4& proj, int height, float sagPixels,
                                         bool nested) {
    if (primitive.empty()) return own;
    const float px = PixelRadius(model, viewProj, proj, height);
    if (nested && px >= kNestedPixels) return own;
    // The sag grows with the radius: allowing twice the sag is choosing as for half the size.
    std::shared_ptr<Mesh> coarse = For(primitive, px * 0.5f / sagPixels);
    return coarse ? coarse : own;
}

int RoundMeshLod::Level(float pixelRadius) {
    int level = 0;
    for (int i = 0; i < kLevels; ++i)
        if (pixelRadius < kSteps[i].belowPixels) level = i + 1;
    return level;
}

std::shared_ptr<Mesh> RoundMeshLod::For(const std::string& primitive, float pixelRadius) {
    const bool sphere = primitive == "Sphere";
    if (!sphere && primitive != "Capsule") return nullptr;
    const int level = Level(pixelRadius);
    if (level == 0) return nullptr;
    // Built once; the renderer never changes them.
    static std::shared_ptr<Mesh> made[2][kLevels];
    std::shared_ptr<Mesh>& m = made[sphere ? 0 : 1][level - 1];
    if (!m) {
        const Step& s = kSteps[level - 1];
        m = roundBody(0.5f, sphere ? 0.0f : 0.5f, s.lon, s.lat, primitive);
    }
    return m;
}

}  // namespace platform::render
