#pragma once
// A 2-D texture with CPU pixels (RGBA8, row 0 at the bottom); Apply uploads them. No mipmaps.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace platform {

enum class TextureFormat { RGB24, RGBA32, ARGB32 };

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    ~Texture2D() override;

    TextureFormat format() const { return format_; }
    bool hasAlpha() const { return format_ != TextureFormat::RGB24; }

    // Coordinates outside the texture are clamped (or wrapped in Repeat mode).
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color c);
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int w, int h) const;
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors);
    // Reads a block of the active render texture (or the screen when none) into this texture at
    // (destX, destY); parts outside either are skipped.
    void ReadPixels(Rect source, int destX, int destY);
    // Uploads the CPU pixels at the next draw.
    void Apply();

    // Raw RGBA8 access for code that builds textures itself (glyph atlases).
    const std::vector<uint8_t>& rawData() const { return pixels(); }
    void LoadRawData(const std::vector<uint8_t>& rgba);  // size must be width*height*4
    void WriteBlock(int x, int y, int w, int h, const std::vector<uint8_t>& rgba);

    // PNG file -> texture; throws AssetError naming the file and the reason: here when the file is
    // missing or no image, at the first use of its pixels when their data is broken.
    static std::shared_ptr<Texture2D> LoadPNG(const std::string& fullPath);
    // Writes the texture as PNG (top row first); false and an error logged on failure.
    bool EncodeToPNG(const std::string& fullPath) const;

    unsigned BindableTexture() override;
    std::vector<uint8_t> ReadBlock(int x, int y, int w, int h) const override;
    void Destroy() override;

private:
    int index(int x, int y) const;
    void forceOpaque(size_t from, size_t count);
    // The pixels, decoded from the file on first use.
    std::vector<uint8_t>& pixels() const;
    void decode() const;
    TextureFormat format_;
    mutable std::vector<uint8_t> pixels_;
    mutable std::vector<unsigned char> encoded_;  // the file's bytes until its pixels are decoded
    std::string source_;                          // the file, for messages
    render::GlHandle gl_;
    bool dirty_ = true;
};

// Writes RGBA8 rows (row 0 at the bottom) as a PNG: to a temporary file in the same folder, every
// write and the close checked, then renamed over `path`. False on failure, with `error` saying why
// (the path named); an old file at `path` is then left as it was.
bool WritePngBottomUp(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba,
                      std::string* error = nullptr);

}  // namespace platform
