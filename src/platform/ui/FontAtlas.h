#pragma once
// The glyphs of one font at one pixel height, packed into a texture (white, coverage in alpha).
// Covers printable Latin-1; other characters draw as '?'.
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Font;
class Texture2D;

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels, relative to the pen, y up
    float u0, v0, u1, v1;  // texture coordinates, v up
    float advance;
};

class FontAtlas {
public:
    FontAtlas(std::shared_ptr<const Font> font, int pixelHeight);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    int pixelHeight() const { return pixelHeight_; }
    const Font& font() const { return *font_; }
    Texture2D* texture() const { return texture_.get(); }
    GlyphQuad Glyph(int codepoint) const;
    float Advance(int codepoint) const { return Glyph(codepoint).advance; }

private:
    struct Packed;
    std::shared_ptr<const Font> font_;
    int pixelHeight_;
    int size_ = 0;
    std::unique_ptr<Texture2D> texture_;
    std::vector<Packed> glyphs_;
};

}  // namespace platform
