#pragma once
// Surface description: colour, main texture with offset and scale, opaque or transparent, lit or
// not. Copying a material makes an independent instance (what a renderer's material() hands out).
// Named colours serve shaders with more than one ("_Color" is the main colour).
#include <map>
#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

enum class MaterialMode { Opaque, Transparent };

class Material : public Asset {
public:
    Material() = default;
    Material(const Material& other) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    std::string shader = "Standard";  // "Standard" (lit), "Unlit", "Skybox"
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale = Vector2::One();
    MaterialMode renderMode = MaterialMode::Opaque;
    int renderQueue = -1;  // -1: from renderMode (2000 opaque, 3000 transparent)

    bool transparent() const { return queue() >= 2500; }
    int queue() const { return renderQueue >= 0 ? renderQueue : (renderMode == MaterialMode::Transparent ? 3000 : 2000); }
    bool lit() const { return shader != "Unlit"; }

    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color c);
    bool HasColor(const std::string& property) const;
    float GetFloat(const std::string& property, float fallback = 0) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }

    // Parses a material file: {"color": [r,g,b,a] or "#rrggbb", "mainTexture": "textures/x.png",
    // "mainTextureOffset": [x,y], "mainTextureScale": [x,y], "renderMode": "Opaque"|"Transparent",
    // "shader": ..., "colors": {name: colour}, "floats": {name: number}}. Throws AssetError.
    static std::shared_ptr<Material> FromJson(const std::string& text, const std::string& fileForErrors);

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace platform
