#pragma once
// Gives an object a coarse, pixelated look: every material of its renderer gets a small scaled copy
// of its main texture (128 x 128 by default) in its place.
#include <memory>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Texture2D.h"

namespace game {

class TexturePixelator : public platform::Component {
public:
    int textureWidth = 128;   // 低解像度テクスチャ設定: 生成する低解像度テクスチャの幅
    int textureHeight = 128;  // 生成する低解像度テクスチャの高さ
    std::vector<std::shared_ptr<platform::Texture2D>> originalTextures;
    std::vector<std::shared_ptr<platform::Texture2D>> resizedTextures;
    platform::Ref<platform::RendererComponent> objRenderer;

    void Start() override;
    // Rebuilds the textures at the current size; the editor's call after a field changes.
    void OnValidate() override;
    void OnDestroy() override;

    std::shared_ptr<platform::Texture2D> GenerateLowResolutionTexture(const std::shared_ptr<platform::Texture2D>& originalTexture);
};

}  // namespace game
