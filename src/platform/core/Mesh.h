#pragma once
// Geometry shared by rendering (drawing, blend shapes) and physics (convex colliders).
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"

namespace platform {

struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;  // one per vertex, added at weight 100
    std::vector<Vector3> deltaNormals;   // optional
};

class Mesh : public Asset {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;  // three indices per triangle, clockwise seen from the front
    std::vector<BlendShape> blendShapes;

    void Clear() { vertices.clear(); normals.clear(); uv.clear(); colors.clear(); triangles.clear(); blendShapes.clear(); ++version; }
    void RecalculateNormals();
    int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;
    // Bumped on every change, so GPU buffers and collision shapes know to rebuild.
    unsigned version = 0;
    void MarkChanged() { ++version; }

    // Unit primitives centred on the origin: "Cube" (1), "Sphere" (diameter 1), "Capsule" (height 2,
    // diameter 1, along y), "Cylinder" (height 2, diameter 1), "Plane" (10 x 10, facing up), "Quad" (1 x 1, facing -z).
    static std::shared_ptr<Mesh> Primitive(const std::string& kind);
    // "Sphere" or "Capsule" with other than the primitive's 24 x 16 segments (null for other kinds).
    static std::shared_ptr<Mesh> RoundPrimitive(const std::string& kind, int lon, int lat);
};

}  // namespace platform
