/*
 * Swaps each material's main texture for a small version made by drawing it into a low-resolution
 * render target and reading the pixels back. Start first copies each source texture, and
 * OnValidate rebuilds from those copies, so repeated resizing never starts from an already coarse
 * image. The two texture lists run parallel to the renderer's materials. The component owns both
 * sets and frees them in OnDestroy.
 */
#include "props/TexturePixelator.h"

#include <exception>

#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(TexturePixelator, r) {
    r.Field("textureWidth", &TexturePixelator::textureWidth);
    r.Field("textureHeight", &TexturePixelator::textureHeight);
    r.Field("objRenderer", &TexturePixelator::objRenderer);
    r.Method("OnValidate", &TexturePixelator::OnValidate);
}

namespace {

// Keeps size, format, filter and wrap mode, so the copy can stand in for the source when
// rebuilding.
std::shared_ptr<Texture2D> CopyOf(const Texture2D& source) {
    auto copy = std::make_shared<Texture2D>(source.width(), source.height(), source.format());
    copy->filterMode = source.filterMode;
    copy->wrapMode = source.wrapMode;
    Graphics::CopyTexture(source, *copy);
    return copy;
}

void Free(std::shared_ptr<Texture2D>& texture) {
    if (texture) texture->Destroy();
    texture.reset();
}

}  // namespace

void TexturePixelator::Start() {
    objRenderer = GetComponent<RendererComponent>();
    if (!objRenderer) {
        Log::Warning("TexturePixelator on " + name() + ": no renderer, nothing to down-sample");
        return;
    }
    const auto materials = objRenderer->materials();
    // One slot per material, null until filled; a skipped material keeps its null slot, so indices
    // still match in OnValidate.
    originalTextures.assign(materials.size(), nullptr);
    resizedTextures.assign(materials.size(), nullptr);
    for (size_t j = 0; j < materials.size(); ++j) {
        // A null material, a missing texture and a texture of another type all end up as null
        // here.
        auto plain = materials[j] ? std::dynamic_pointer_cast<Texture2D>(materials[j]->mainTexture) : nullptr;
        if (!plain) {
            Log::Warning("マテリアル " + std::to_string(j) + " のテクスチャは Texture2D ではないため、スキップします。");
            continue;
        }
        originalTextures[j] = CopyOf(*plain);
        resizedTextures[j] = GenerateLowResolutionTexture(originalTextures[j]);
        materials[j]->mainTexture = resizedTextures[j];
    }
}

void TexturePixelator::OnValidate() {
    if (originalTextures.empty() || !objRenderer) return;  // acts only once the object has run
    const auto materials = objRenderer->materials();
    // Bounded by both lists, as the renderer's material count may differ from the one seen in
    // Start.
    for (size_t i = 0; i < materials.size() && i < originalTextures.size(); ++i) {
        if (!originalTextures[i]) continue;
        // Holds the old texture until the material points at the new one; freeing it earlier would
        // leave the material with a destroyed texture.
        auto replaced = resizedTextures[i];
        resizedTextures[i] = GenerateLowResolutionTexture(originalTextures[i]);
        if (materials[i]) materials[i]->mainTexture = resizedTextures[i];
        if (replaced != resizedTextures[i]) Free(replaced);  // nothing else holds the old one
    }
}

void TexturePixelator::OnDestroy() {
    for (auto& t : resizedTextures) Free(t);
    for (auto& t : originalTextures) Free(t);
}

// Returns null for a size below 1 or a missing source. The caller owns the result and must destroy
// it, as OnValidate and OnDestroy do through Free.
std::shared_ptr<Texture2D> TexturePixelator::GenerateLowResolutionTexture(const std::shared_ptr<Texture2D>& originalTexture) {
    if (textureWidth < 1 || textureHeight < 1) {
        Log::Error("テクスチャの幅と高さは1以上である必要があります。");
        return nullptr;
    }
    if (!originalTexture) {
        Log::Error("オリジナルのテクスチャが存在しません。");
        return nullptr;
    }
    RenderTexture target(textureWidth, textureHeight, 24);
    std::shared_ptr<Texture2D> result;
    try {
        Graphics::Blit(*originalTexture, target);
        // ReadPixels takes its pixels from the active render target, so this must come before it.
        RenderTexture::set_active(&target);
        result = std::make_shared<Texture2D>(textureWidth, textureHeight, TextureFormat::RGB24, false);
        result->ReadPixels(Rect(0, 0, static_cast<float>(textureWidth), static_cast<float>(textureHeight)), 0, 0);
        result->Apply();
    } catch (const std::exception& e) {
        Log::Error(std::string("低解像度テクスチャ生成中にエラーが発生: ") + e.what());
    }
    // Also reached after a caught exception, so the active target is not left pointing at the
    // local one that ends with this call.
    RenderTexture::set_active(nullptr);
    target.Release();
    return result;
}

}  // namespace game
