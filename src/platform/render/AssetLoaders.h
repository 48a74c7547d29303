#pragma once
// Loaders for render assets, registered once: Texture / Texture2D (PNG), Sprite (a whole PNG),
// Material (JSON) and Mesh (a primitive name such as "Cube", or a JSON mesh file).
#include <memory>
#include <string>

#include "platform/core/Mesh.h"

namespace platform::render {

void RegisterAssetLoaders();

// {"vertices": [[x,y,z]...], "triangles": [...], "normals": ..., "uv": [[u,v]...],
//  "blendShapes": [{"name": ..., "deltaVertices": [[x,y,z]...], "deltaNormals": ...}]}.
// Normals are computed when absent. Throws AssetError naming the file.
std::shared_ptr<Mesh> MeshFromJson(const std::string& text, const std::string& fileForErrors);

}  // namespace platform::render
