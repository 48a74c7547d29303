/*
 * Looks up a material's named colours and numbers and builds materials from JSON text. Parsing
 * starts from a default material and overwrites the fields whose keys are present, so omitted keys
 * keep their defaults. An unknown key, a non-object file or a texture that fails to load ends in
 * an AssetError that names the file. The main colour has its own field, and the colour accessors
 * route both of its property names there instead of to the map.
 */
#include "platform/render/Material.h"

#include "platform/render/JsonValues.h"

namespace platform {

using render::JsonColor;

Color Material::GetColor(const std::string& property) const {
    if (property == "_Color" || property == "_BaseColor") return color;
    auto it = colors_.find(property);
    // Uses find, not operator[], so reading a missing name gives white without adding an entry
    // that HasColor would then report.
    return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetColor(const std::string& property, Color c) {
    if (property == "_Color" || property == "_BaseColor") color = c;
    else colors_[property] = c;
}

bool Material::HasColor(const std::string& property) const {
    // The main colour exists on every material, so its two names answer true even if no colour was
    // ever set.
    return property == "_Color" || property == "_BaseColor" || colors_.count(property) > 0;
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

std::shared_ptr<Material> Material::FromJson(const std::string& text, const std::string& file) {
    nlohmann::json j = render::ParseJson(text, file);
    if (!j.is_object()) throw AssetError(file + ": a material file holds one JSON object");
    auto m = std::make_shared<Material>();
    for (auto& [key, v] : j.items()) {
        if (key == "name") m->name = render::JsonString(v, file, key);
        else if (key == "shader") m->shader = render::JsonString(v, file, key);
        else if (key == "color") m->color = JsonColor(v, file, key);
        else if (key == "mainTextureOffset") m->mainTextureOffset = render::JsonVector2(v, file, key);
        else if (key == "mainTextureScale") m->mainTextureScale = render::JsonVector2(v, file, key);
        else if (key == "renderQueue") m->renderQueue = static_cast<int>(render::JsonFloat(v, file, key));
        else if (key == "renderMode") {
            std::string mode = render::JsonString(v, file, key);
            if (mode == "Opaque") m->renderMode = MaterialMode::Opaque;
            else if (mode == "Transparent") m->renderMode = MaterialMode::Transparent;
            else throw AssetError(file + ": \"renderMode\" must be \"Opaque\" or \"Transparent\", not \"" + mode + "\"");
        } else if (key == "mainTexture") {
            // An explicit null means no texture and leaves the pointer empty.
            if (v.is_null()) continue;
            std::string path = render::JsonString(v, file, key);
            try {
                m->mainTexture = Assets::Load<Texture>(path);
            } catch (const std::exception& e) {
                // Rethrown with the material's file in front, so the message tells which material
                // asked for the texture as well as why it failed.
                throw AssetError(file + ": \"mainTexture\" cannot be loaded: " + e.what());
            }
        } else if (key == "colors") {
            if (!v.is_object()) throw AssetError(file + ": \"colors\" must be an object of colours");
            // Going through SetColor lets a "_Color" entry reach the main colour. Keys are visited
            // in sorted order, so such an entry is applied after the top-level "color" and wins.
            for (auto& [name, c] : v.items()) m->SetColor(name, JsonColor(c, file, "colors." + name));
        } else if (key == "floats") {
            if (!v.is_object()) throw AssetError(file + ": \"floats\" must be an object of numbers");
            for (auto& [name, f] : v.items()) m->SetFloat(name, render::JsonFloat(f, file, "floats." + name));
        } else {
            throw AssetError(file + ": unknown material key \"" + key + "\"");
        }
    }
    return m;
}

}  // namespace platform
