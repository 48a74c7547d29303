/*
 * Rasterises a font's Latin-1 range into one square texture and answers glyph lookups from the
 * packed table. The constructor does all the packing, so a lookup is just an index and a change of
 * coordinates. Both stages turn stb's downward y axis into an upward one, and the two flips must
 * stay in step.
 */
#include "platform/ui/FontAtlas.h"

#include <cstdint>

#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include "stb_truetype.h"
#pragma GCC diagnostic pop

namespace platform {

namespace {
constexpr int kFirst = 32;
constexpr int kCount = 256 - kFirst;  // printable ASCII and Latin-1 (the control block packs empty)
}  // namespace

// Wraps the stb type so that the header can hold a vector of it without including stb.
struct FontAtlas::Packed {
    stbtt_packedchar c;
};

FontAtlas::FontAtlas(std::shared_ptr<const Font> font, int pixelHeight)
    : font_(std::move(font)), pixelHeight_(pixelHeight < 1 ? 1 : pixelHeight) {
    glyphs_.resize(kCount);
    std::vector<stbtt_packedchar> packed(kCount);
    // Grow the square until every glyph fits.
    for (size_ = 128;; size_ *= 2) {
        std::vector<unsigned char> alpha(static_cast<size_t>(size_) * size_);
        stbtt_pack_context pc;
        // One pixel of padding keeps bilinear sampling from picking up a neighbouring glyph. A
        // failure here leaves texture_ null.
        if (!stbtt_PackBegin(&pc, alpha.data(), size_, size_, 0, 1, nullptr)) break;
        int ok = stbtt_PackFontRange(&pc, font_->data().data(), 0, static_cast<float>(pixelHeight_), kFirst, kCount,
                                     packed.data());
        stbtt_PackEnd(&pc);
        // 4096 is the last size tried, and its result is taken even if some glyphs did not fit.
        if (!ok && size_ < 4096) continue;
        // RGBA white with coverage in alpha; stb rows run top-down, texture rows bottom-up.
        texture_ = std::make_unique<Texture2D>(size_, size_, TextureFormat::RGBA32);
        texture_->keepAcrossScenes = true;
        texture_->filterMode = FilterMode::Bilinear;
        texture_->wrapMode = TextureWrapMode::Clamp;
        std::vector<uint8_t> rgba(static_cast<size_t>(size_) * size_ * 4, 255);
        // At size 128, stb row 0 lands in texture row 127.
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x)
                rgba[(static_cast<size_t>(size_ - 1 - y) * size_ + x) * 4 + 3] = alpha[static_cast<size_t>(y) * size_ + x];
        texture_->LoadRawData(rgba);
        texture_->Apply();
        break;
    }
    for (int i = 0; i < kCount; ++i) glyphs_[static_cast<size_t>(i)].c = packed[static_cast<size_t>(i)];
}

FontAtlas::~FontAtlas() = default;

GlyphQuad FontAtlas::Glyph(int codepoint) const {
    int index = codepoint - kFirst;
    // Codes outside the table and the control codes 127 to 159 use '?', at index 63 - 32 = 31.
    if (index < 0 || index >= kCount || (codepoint >= 127 && codepoint < 160)) index = '?' - kFirst;
    // A glyph reaching 10 above and 2 below the baseline has yoff -10 and yoff2 2, giving y0 = -2
    // and y1 = 10.
    const stbtt_packedchar& p = glyphs_[static_cast<size_t>(index)].c;
    float s = static_cast<float>(size_);
    // stb gives y down from the baseline; flip to y up.
    return {p.xoff, -p.yoff2, p.xoff2, -p.yoff,
            p.x0 / s, 1.0f - p.y1 / s, p.x1 / s, 1.0f - p.y0 / s,
            p.xadvance};
}

}  // namespace platform
