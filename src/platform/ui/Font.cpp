/*
 * Loads TrueType files into Font objects and registers that loader with Assets. The stb_truetype
 * function bodies are compiled here, while FontAtlas.cpp includes the declarations alone. Load
 * fills data_ before it sets up info_, because stb keeps a pointer into those bytes; they must
 * stay unchanged for as long as the font lives.
 */
#include "platform/ui/Font.h"

#include "platform/core/FileBytes.h"

#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "stb_truetype.h"
#pragma GCC diagnostic pop

namespace platform {

namespace {
[[maybe_unused]] const bool fontLoaderRegistered = [] {
    Assets::RegisterLoader<Font>([](const std::string& path) { return Font::Load(Assets::FullPath(path)); });
    return true;
}();
}  // namespace

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& fullPath) {
    std::shared_ptr<Font> font(new Font());
    std::string error;
    if (!ReadFileBytes(fullPath, font->data_, error))
        throw AssetError(fullPath + ": cannot open the font file (" + error + ")");
    font->info_ = std::make_unique<stbtt_fontinfo>();
    const unsigned char* bytes = font->data_.data();
    // A TrueType header takes 12 bytes, so a shorter file is refused before stb looks at it.
    int offset = font->data_.size() >= 12 ? stbtt_GetFontOffsetForIndex(bytes, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(font->info_.get(), bytes, offset))
        throw AssetError(fullPath + ": not a TrueType font");
    font->set_path(fullPath);
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // If Load throws, the static stays uninitialised and the next call tries again.
    static std::shared_ptr<Font> font = Load(kDefaultPath);
    return font;
}

void Font::VerticalMetrics(float px, float& ascent, float& descent, float& lineGap) const {
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(info_.get(), &a, &d, &g);
    // The scale makes ascent minus descent equal px: 1500 and -500 font units at 20 pixels give 15
    // and -5.
    float s = stbtt_ScaleForPixelHeight(info_.get(), px);
    ascent = static_cast<float>(a) * s;
    descent = static_cast<float>(d) * s;
    lineGap = static_cast<float>(g) * s;
}

}  // namespace platform
