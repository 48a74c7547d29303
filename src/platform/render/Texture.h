#pragma once
// Base of 2-D textures and render textures: size, sampling, GPU upload and lifetime.
// Pixels are RGBA8, row 0 at the bottom. Textures made in code while a scene runs are destroyed
// when that scene goes, unless marked keepAcrossScenes (textures loaded from files are assets and
// are kept).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/render/GlHandle.h"

namespace platform {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture : public Asset {
public:
    Texture();
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    bool keepAcrossScenes = false;

    // The GL texture to sample, uploaded as needed; 0 without a GL context.
    virtual unsigned BindableTexture() = 0;
    // RGBA8 pixels of a block (row 0 at the bottom), clipped to the texture; empty when destroyed.
    virtual std::vector<uint8_t> ReadBlock(int x, int y, int w, int h) const = 0;

    // Frees pixels and GPU memory now; the texture reads as 0 x 0 afterwards.
    virtual void Destroy();
    bool destroyed() const { return destroyed_; }

    // A loaded asset is not scene-owned.
    void MarkAsAsset() { sceneOwned_ = false; }
    // Destroys every live scene-owned texture made in code; returns how many.
    static int DestroySceneTextures();
    static int liveCount();

protected:
    void applySampling(unsigned glTexture) const;
    static void deleteTexture(render::GlHandle& h);
    // A block of RGBA8 rows out of a width x height image, clipped to it.
    static std::vector<uint8_t> copyBlock(const std::vector<uint8_t>& rgba, int width, int height, int x, int y,
                                          int w, int h);
    int width_ = 0;
    int height_ = 0;
    bool destroyed_ = false;

private:
    bool sceneOwned_ = true;
};

}  // namespace platform
