#pragma once
// Copies between textures, done on CPU pixels so they work with or without GL.
#include <memory>

#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace platform {

class Graphics {
public:
    // Whole texture to a texture of the same size; false (and an error logged) otherwise.
    static bool CopyTexture(const Texture& src, Texture2D& dst);
    // A w x h block from (srcX, srcY) of src to (dstX, dstY) of dst; the block must lie inside both.
    static bool CopyTexture(const Texture& src, int srcX, int srcY, int w, int h, Texture2D& dst, int dstX, int dstY);
    // src scaled (bilinear) onto the whole of dst.
    static void Blit(const Texture& src, RenderTexture& dst);
    static void Blit(const Texture& src, Texture2D& dst);
};

}  // namespace platform
