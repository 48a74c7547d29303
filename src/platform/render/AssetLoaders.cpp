/*
 * Turns asset paths into textures, sprites, materials and meshes, with one loader per requested
 * type registered with Assets. Meshes go through loadMesh, which either builds a primitive or
 * passes the file's text to MeshFromJson. There the indices and per-vertex lists are checked while
 * the mesh is filled, and a violation throws an AssetError naming the file, so no half-filled mesh
 * gets out.
 */
#include "platform/render/AssetLoaders.h"

#include <mutex>

#include "platform/core/Asset.h"
#include "platform/core/FileBytes.h"
#include "platform/core/JsonParser.h"
#include "platform/render/JsonValues.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace platform::render {

namespace {

std::string readFile(const std::string& full) {
    std::string text, error;
    if (!ReadFileBytes(full, text, error)) throw AssetError(full + ": cannot open file (" + error + ")");
    return text;
}

std::vector<Vector3> vectors3(const nlohmann::json& j, const std::string& file, const std::string& key) {
    if (!j.is_array()) throw AssetError(file + ": \"" + key + "\" must be a list of [x, y, z]");
    std::vector<Vector3> out;
    for (size_t i = 0; i < j.size(); ++i) out.push_back(JsonVector3(j[i], file, key + "[" + std::to_string(i) + "]"));
    return out;
}

bool isPrimitiveName(const std::string& p) {
    return p == "Cube" || p == "Sphere" || p == "Capsule" || p == "Cylinder" || p == "Plane" || p == "Quad";
}

// The prefix is 10 characters, so primitive:Cube gives Cube. A bare Cube works as well and wins
// over a file of that name, while an unknown name after the prefix is looked up as a file under
// the whole path.
std::shared_ptr<Mesh> loadMesh(const std::string& path) {
    std::string name = path.rfind("primitive:", 0) == 0 ? path.substr(10) : path;
    if (isPrimitiveName(name)) return Mesh::Primitive(name);
    std::string full = Assets::FullPath(path);
    return MeshFromJson(readFile(full), full);
}

}  // namespace

std::shared_ptr<Mesh> MeshFromJson(const std::string& text, const std::string& file) {
    nlohmann::json j = ParseJson(text, file);
    if (!j.is_object()) throw AssetError(file + ": a mesh file holds one JSON object");
    auto m = std::make_shared<Mesh>();
    if (j.contains("name")) m->name = JsonString(j["name"], file, "name");
    if (!j.contains("vertices")) throw AssetError(file + ": \"vertices\" is missing");
    m->vertices = vectors3(j["vertices"], file, "vertices");
    // Vertices are read first because the index checks and sameCount below depend on their count.
    const int n = static_cast<int>(m->vertices.size());
    if (!j.contains("triangles") || !j["triangles"].is_array()) throw AssetError(file + ": \"triangles\" must be a list of indices");
    for (auto& t : j["triangles"]) {
        int i = -1;
        // Tested by kind first, so 1.0 is refused even though its value is whole. With 4 vertices,
        // indices 0 to 3 pass and 4 is refused.
        if (!t.is_number_integer()) throw AssetError(file + ": \"triangles\" must hold integers");
        if (!JsonParser::ToInt(t, i) || i < 0 || i >= n)
            throw AssetError(file + ": triangle index " + t.dump() + " is outside 0.." + std::to_string(n - 1));
        m->triangles.push_back(i);
    }
    // Three indices make one triangle: 6 entries are two triangles, 7 are refused, and an empty
    // list passes.
    if (m->triangles.size() % 3 != 0) throw AssetError(file + ": \"triangles\" length is not a multiple of 3");
    auto sameCount = [&](size_t count, const char* key) {
        if (count != m->vertices.size())
            throw AssetError(file + ": \"" + key + "\" has " + std::to_string(count) + " entries for " + std::to_string(n) + " vertices");
    };
    if (j.contains("normals")) {
        m->normals = vectors3(j["normals"], file, "normals");
        sameCount(m->normals.size(), "normals");
    }
    if (j.contains("uv")) {
        if (!j["uv"].is_array()) throw AssetError(file + ": \"uv\" must be a list of [u, v]");
        for (auto& v : j["uv"]) m->uv.push_back(JsonVector2(v, file, "uv"));
        sameCount(m->uv.size(), "uv");
    }
    if (j.contains("blendShapes")) {
        if (!j["blendShapes"].is_array()) throw AssetError(file + ": \"blendShapes\" must be a list");
        for (auto& s : j["blendShapes"]) {
            BlendShape shape;
            if (s.contains("name")) shape.name = JsonString(s["name"], file, "blendShapes.name");
            // contains is false for anything but an object, so a list entry of another kind, such
            // as a number, also ends here.
            if (!s.contains("deltaVertices")) throw AssetError(file + ": blend shape \"" + shape.name + "\" has no \"deltaVertices\"");
            shape.deltaVertices = vectors3(s["deltaVertices"], file, "deltaVertices");
            sameCount(shape.deltaVertices.size(), "deltaVertices");
            if (s.contains("deltaNormals")) {
                shape.deltaNormals = vectors3(s["deltaNormals"], file, "deltaNormals");
                sameCount(shape.deltaNormals.size(), "deltaNormals");
            }
            m->blendShapes.push_back(std::move(shape));
        }
    }
    // Done after the triangles are in, since normals are computed from them; normals given by the
    // file are kept.
    if (m->normals.empty()) m->RecalculateNormals();
    m->MarkChanged();
    return m;
}

// Further calls, from any thread, register nothing; call_once makes overlapping ones wait until
// the first has finished.
void RegisterAssetLoaders() {
    static std::once_flag once;
    std::call_once(once, [] {
        Assets::RegisterLoader<Texture2D>([](const std::string& p) { return Texture2D::LoadPNG(Assets::FullPath(p)); });
        Assets::RegisterLoader<Texture>(
            [](const std::string& p) -> std::shared_ptr<Texture> { return Texture2D::LoadPNG(Assets::FullPath(p)); });
        Assets::RegisterLoader<Sprite>([](const std::string& p) {
            // The texture comes through Assets rather than from LoadPNG directly, so it uses the
            // Texture2D loader registered above. A 64 by 32 image gives a sprite over the
            // rectangle 0, 0, 64, 32.
            auto tex = Assets::Load<Texture2D>(p);
            return Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())));
        });
        Assets::RegisterLoader<Material>([](const std::string& p) {
            std::string full = Assets::FullPath(p);
            return Material::FromJson(readFile(full), full);
        });
        Assets::RegisterLoader<Mesh>(loadMesh);
    });
}

}  // namespace platform::render
