#pragma once
// A TrueType font read with stb_truetype. Glyph bitmaps live in FontAtlas textures, which the UI
// system owns per engine.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"

struct stbtt_fontinfo;

namespace platform {

class Font : public Asset {
public:
    // The font the UI uses when a text names none.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Throws AssetError naming the file when it is missing or not a TrueType font.
    static std::shared_ptr<Font> Load(const std::string& fullPath);
    // Loaded once per process.
    static std::shared_ptr<Font> Default();

    ~Font() override;
    const std::vector<unsigned char>& data() const { return data_; }
    const stbtt_fontinfo& info() const { return *info_; }
    // Ascent, descent (negative) and line gap in pixels for a font of pixel height `px`.
    void VerticalMetrics(float px, float& ascent, float& descent, float& lineGap) const;

private:
    Font() = default;
    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
};

}  // namespace platform
