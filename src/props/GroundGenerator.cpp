/*
 * Builds a grid of points raised by Perlin noise and shows it as a mesh. GenerateMesh starts a new
 * mesh, CreateShape fills the component's own vertex and triangle lists, and UpdateMesh copies
 * them over, so it has to come last.
 */
#include "props/GroundGenerator.h"

#include "platform/render/MeshFilter.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(GroundGenerator, r) {
    r.Field("width", &GroundGenerator::width);
    r.Field("height", &GroundGenerator::height);
    r.Field("noiseScale", &GroundGenerator::noiseScale);
    r.Field("heightMultiplier", &GroundGenerator::heightMultiplier);
    r.Method("生成", &GroundGenerator::GenerateMesh);
    r.Method("保存", &GroundGenerator::SaveMesh);
    r.Method("GenerateMesh", &GroundGenerator::GenerateMesh);
    r.Method("SaveMesh", &GroundGenerator::SaveMesh);
}

void GroundGenerator::GenerateMesh() {
    mesh = std::make_shared<Mesh>();
    mesh->name = "Ground";
    if (auto* filter = GetComponent<MeshFilter>()) filter->set_mesh(mesh);
    else Log::Warning("GroundGenerator on " + name() + ": no mesh filter to show the ground");
    CreateShape();
    UpdateMesh();
}

void GroundGenerator::SaveMesh() {}

void GroundGenerator::CreateShape() {
    vertices.clear();
    triangles.clear();
    if (width < 0 || height < 0) {
        Log::Error("GroundGenerator on " + name() + ": width and height must not be negative");
        // Both lists are already empty here, so the ground ends up with no shape.
        return;
    }
    // Squares need one more point than their number each way: 2 by 3 squares take 3 * 4 = 12
    // points.
    vertices.reserve(static_cast<size_t>(width + 1) * static_cast<size_t>(height + 1));
    for (int z = 0; z <= height; ++z)
        for (int x = 0; x <= width; ++x) {
            const float y = Noise::Perlin(static_cast<float>(x) * noiseScale, static_cast<float>(z) * noiseScale) * heightMultiplier;
            vertices.emplace_back(static_cast<float>(x), y, static_cast<float>(z));
        }
    triangles.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
    int v = 0;
    for (int z = 0; z < height; ++z) {
        for (int x = 0; x < width; ++x) {
            // Two triangles per square, sharing an edge. With width 2 the first square gives 0, 3,
            // 1 and 1, 3, 4.
            triangles.insert(triangles.end(), {v, v + width + 1, v + 1, v + 1, v + width + 1, v + width + 2});
            ++v;
        }
        // Skips the last point of the row, which starts no square: with width 2, row 0 uses 0 and
        // 1, and row 1 begins at 3.
        ++v;
    }
}

void GroundGenerator::UpdateMesh() {
    if (!mesh) return;
    mesh->Clear();
    mesh->vertices = vertices;
    mesh->triangles = triangles;
    // Normals are worked out from the points and triangles, so both must be in place.
    mesh->RecalculateNormals();
    mesh->MarkChanged();
}

}  // namespace game
