#pragma once
// Authoring aid: builds a bumpy ground mesh from Perlin noise into the object's mesh filter. Its
// menu commands ("生成" builds, "保存" does nothing) are bindable, since there is no editor here.
#include <memory>
#include <vector>

#include "platform/core/Core.h"
#include "platform/core/Mesh.h"

namespace game {

class GroundGenerator : public platform::Component {
public:
    int width = 10;  // 地形設定: quads along x
    int height = 10;  // quads along z
    float noiseScale = 1;  // noise sample step per vertex; whole numbers land on flat noise points
    float heightMultiplier = 2;
    std::shared_ptr<platform::Mesh> mesh;
    std::vector<platform::Vector3> vertices;
    std::vector<int> triangles;

    void GenerateMesh();
    void SaveMesh();
    void CreateShape();
    void UpdateMesh();
};

}  // namespace game
