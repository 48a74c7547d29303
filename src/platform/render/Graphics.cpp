/*
 * Copies and scales textures by reading a block of RGBA bytes from the source and writing a block
 * to the destination. CopyTexture keeps the pixels as they are and refuses a block that does not
 * fit, while Blit resamples the source to the destination's size, so the two sizes may differ.
 */
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {
std::string size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Bilinear sample of RGBA8 pixels at texture coordinates, edges clamped.
void sample(const std::vector<uint8_t>& px, int w, int h, float u, float v, uint8_t out[4]) {
    // Texel centres sit at half positions, hence the 0.5. With w = 4, u = 0.5 gives fx = 1.5,
    // halfway between texels 1 and 2.
    float fx = u * w - 0.5f, fy = v * h - 0.5f;
    // floor is needed because a plain cast rounds towards zero. Widening 2 pixels to 4 gives fx =
    // -0.25 for the first one, so x0 = -1 and tx = 0.75, and both neighbours clamp to texel 0.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y, int c) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return static_cast<float>(px[(static_cast<size_t>(y) * w + x) * 4 + c]);
    };
    for (int c = 0; c < 4; ++c) {
        float a = at(x0, y0, c) * (1 - tx) + at(x0 + 1, y0, c) * tx;
        float b = at(x0, y0 + 1, c) * (1 - tx) + at(x0 + 1, y0 + 1, c) * tx;
        // The cast cuts off the fraction, so adding 0.5 first rounds to nearest: 127.6 becomes
        // 128.
        out[c] = static_cast<uint8_t>(std::clamp(a * (1 - ty) + b * ty + 0.5f, 0.0f, 255.0f));
    }
}

std::vector<uint8_t> scaled(const Texture& src, int w, int h) {
    // Negative sizes are raised to 0 before they can turn into a huge unsigned count.
    std::vector<uint8_t> out(static_cast<size_t>(std::max(0, w)) * std::max(0, h) * 4, 0);
    std::vector<uint8_t> from = src.ReadBlock(0, 0, src.width(), src.height());
    // Without source pixels the result is still full size, all zero bytes.
    if (from.empty() || w <= 0 || h <= 0) return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sample(from, src.width(), src.height(), (x + 0.5f) / w, (y + 0.5f) / h, &out[(static_cast<size_t>(y) * w + x) * 4]);
    return out;
}
}  // namespace

bool Graphics::CopyTexture(const Texture& src, Texture2D& dst) {
    if (src.width() != dst.width() || src.height() != dst.height()) {
        Log::Error("Graphics.CopyTexture: sizes differ (" + size(src.width(), src.height()) + " to " +
                   size(dst.width(), dst.height()) + ")");
        return false;
    }
    return CopyTexture(src, 0, 0, src.width(), src.height(), dst, 0, 0);
}

bool Graphics::CopyTexture(const Texture& src, int srcX, int srcY, int w, int h, Texture2D& dst, int dstX, int dstY) {
    // An empty block passes if its corner is in bounds. Negative sizes are tested only here, which
    // is enough because both results must hold.
    bool inSrc = srcX >= 0 && srcY >= 0 && w >= 0 && h >= 0 && srcX + w <= src.width() && srcY + h <= src.height();
    bool inDst = dstX >= 0 && dstY >= 0 && dstX + w <= dst.width() && dstY + h <= dst.height();
    if (!inSrc || !inDst) {
        Log::Error("Graphics.CopyTexture: block " + size(w, h) + " from (" + std::to_string(srcX) + ", " +
                   std::to_string(srcY) + ") of a " + size(src.width(), src.height()) + " texture to (" +
                   std::to_string(dstX) + ", " + std::to_string(dstY) + ") of a " + size(dst.width(), dst.height()) +
                   " texture is out of bounds");
        return false;
    }
    // Reached only after both checks, so a refused copy leaves dst untouched.
    dst.WriteBlock(dstX, dstY, w, h, src.ReadBlock(srcX, srcY, w, h));
    return true;
}

void Graphics::Blit(const Texture& src, RenderTexture& dst) { dst.WriteCpu(scaled(src, dst.width(), dst.height())); }

void Graphics::Blit(const Texture& src, Texture2D& dst) {
    dst.WriteBlock(0, 0, dst.width(), dst.height(), scaled(src, dst.width(), dst.height()));
}

}  // namespace platform
