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
    // How much of an inner shape shows hangs on both surfaces: these bear half the sag.
    if (nested && px >= kNestedPixels) sagPixels *= 0.5f;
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
        m = Mesh::RoundPrimitive(primitive, s.lon, s.lat);
    }
    return m;
}

}  // namespace platform::render
