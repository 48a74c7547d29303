/*
 * Draws the local ad service's banners and interstitial as flat rectangles and font glyphs, and
 * routes touches to the close button. Hook must run first: it sets engine_, which onTouch reads,
 * and hooked_, which the drawing code uses, before it installs the callbacks. From then on the
 * input system and the renderer call in, and the overlay asks ads_ each time what is showing,
 * keeping only finger presses and the font itself. Screen positions have y = 0 at the bottom.
 */
#include "platform/services/AdOverlay.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontAtlas.h"

namespace platform {

namespace {

constexpr int kFontPixels = 96;  // drawn scaled; large enough for the biggest label

// The Latin-1 code points of a UTF-8 text; anything else becomes '?'.
std::vector<int> latin1(const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
            // Joins five bits of the first byte with six of the second: C3 97 gives (3 << 6) |
            // 0x17 = 215, the multiplication sign used on the close button.
            out.push_back(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
        } else {
            // One '?' stands for the whole character, so its continuation bytes are skipped too.
            out.push_back('?');
            while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

}  // namespace

AdOverlay::AdOverlay(LocalAdMediation& ads) : ads_(ads) {}

// The installed callbacks capture this, so they must be taken out before the overlay goes. The
// stored pointers are used only if the engine still holds the same objects. A hooked engine has to
// outlive the overlay, since it is asked here.
AdOverlay::~AdOverlay() {
    if (!engine_) return;
    if (hooked_ && engine_->system<Renderer>() == hooked_) hooked_->SetTopOverlay(nullptr);
    if (input_ && engine_->system<InputSystem>() == input_) input_->SetTouchGrab({});
}

void AdOverlay::Hook(Engine& engine) {
    engine_ = &engine;
    hookInput(engine);
    hookRenderer(engine);
}

void AdOverlay::hookInput(Engine& engine) {
    if (input_) return;
    input_ = &InputSystem::Of(engine);
    input_->SetTouchGrab({[this] { return !ads_.showingInterstitial().empty(); },
                          [this](int fingerId, TouchPhase phase, Vector2 p) { onTouch(fingerId, phase, p); }});
}

void AdOverlay::hookRenderer(Engine& engine) {
    Renderer* r = engine.system<Renderer>();
    // Without a renderer the next Hook tries again, and a replaced renderer is hooked anew. Input,
    // in contrast, is hooked once.
    if (!r || r == hooked_) return;
    hooked_ = r;
    r->SetTopOverlay([this](int w, int h) { draw(w, h); });
}

Rect AdOverlay::BannerRect(BannerPosition position, int screenWidth, int screenHeight) {
    const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    // On a 720 x 1280 screen dp is 2, so the banner is 640 x 100; TopCenter puts it at x = 40, y =
    // 1180. The height is capped for very wide, low screens.
    const float dp = W / 360.0f;
    const float w = std::min(W, 320.0f * dp), h = std::min(H, 50.0f * dp);
    float x = (W - w) * 0.5f, y = 0;
    switch (position) {
        case BannerPosition::TopLeft:
        case BannerPosition::BottomLeft: x = 0; break;
        case BannerPosition::TopRight:
        case BannerPosition::BottomRight: x = W - w; break;
        default: break;
    }
    switch (position) {
        case BannerPosition::TopLeft:
        case BannerPosition::TopCenter:
        case BannerPosition::TopRight: y = H - h; break;
        case BannerPosition::Centered: y = (H - h) * 0.5f; break;
        default: break;
    }
    return {x, y, w, h};
}

Rect AdOverlay::CloseButtonRect(int screenWidth, int screenHeight) {
    const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    // The shorter side keeps the button the same size in both orientations: 720 x 1280 gives dp =
    // 2, side 80, margin 12 and a corner at (628, 1188).
    const float dp = std::min(W, H) / 360.0f;
    const float side = 40.0f * dp, margin = 6.0f * dp;
    return {W - margin - side, H - margin - side, side, side};
}

// A press counts as the close button's when it began on the button and ends on it, as with any
// button; presses elsewhere on the ad are swallowed.
void AdOverlay::onTouch(int fingerId, TouchPhase phase, Vector2 position) {
    const Rect close = CloseButtonRect(engine_->config().screenWidth, engine_->config().screenHeight);
    if (phase == TouchPhase::Began) {
        presses_[fingerId] = close.Contains(position);
        return;
    }
    if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return;
    auto it = presses_.find(fingerId);
    // A finger already down when the ad took over has no entry and counts as not begun on the
    // button, so lifting it there doesn't close the ad.
    const bool beganOnClose = it != presses_.end() && it->second;
    if (it != presses_.end()) presses_.erase(it);
    if (phase == TouchPhase::Ended && beganOnClose && close.Contains(position)) ads_.CloseInterstitial();
}

void AdOverlay::draw(int width, int height) {
    drawBanners(width, height);
    const std::string& unit = ads_.showingInterstitial();
    if (!unit.empty()) drawInterstitial(unit, width, height);
}

// A placeholder creative: a light card with an icon, two lines of "text" and a call-to-action.
void AdOverlay::drawBanners(int width, int height) {
    for (const auto& [unit, banner] : ads_.banners()) {
        if (!banner.visible) continue;
        const Rect r = BannerRect(banner.position, width, height);
        if (banner.background.a > 0) hooked_->DrawScreenRect(r, banner.background);
        // Until an ad has loaded, only the background colour shows; afterwards the opaque
        // placeholder covers it.
        if (!banner.loaded) continue;
        const float pad = r.height * 0.12f, side = r.height - 2 * pad;
        // The card drawn over this fill is 2 pixels smaller on each side, which leaves a frame.
        hooked_->DrawScreenRect(r, Color(0.35f, 0.38f, 0.45f, 1));
        const Rect card{r.x + 2, r.y + 2, r.width - 4, r.height - 4};
        hooked_->DrawScreenRect(card, Color(0.96f, 0.96f, 0.94f, 1));
        hooked_->DrawScreenRect({r.x + pad, r.y + pad, side, side}, Color(0.98f, 0.62f, 0.15f, 1));
        const float textX = r.x + 2 * pad + side, textW = r.width * 0.42f;
        hooked_->DrawScreenRect({textX, r.y + r.height * 0.58f, textW, r.height * 0.16f}, Color(0.3f, 0.3f, 0.32f, 1));
        hooked_->DrawScreenRect({textX, r.y + r.height * 0.28f, textW * 0.7f, r.height * 0.12f}, Color(0.6f, 0.6f, 0.62f, 1));
        const float buttonW = r.width * 0.22f;
        hooked_->DrawScreenRect({r.xMax() - pad - buttonW, r.y + pad * 1.6f, buttonW, r.height - 3.2f * pad},
                                Color(0.16f, 0.45f, 0.9f, 1));
    }
}

// An opaque full-screen placeholder: a dark backdrop, a light card with an image block, the label
// "Ad" and the unit id, a call-to-action bar, and the close button.
void AdOverlay::drawInterstitial(const std::string& unit, int width, int height) {
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float unitPx = std::min(W, H) / 360.0f;
    hooked_->DrawScreenRect({0, 0, W, H}, Color(0.12f, 0.14f, 0.19f, 1));

    // The height limit keeps the card on wide screens: 1280 x 720 gives a width of 1024 and a
    // height of min(446.4, 1484.8) = 446.4.
    const float cardW = W * 0.8f, cardH = std::min(H * 0.62f, cardW * 1.45f);
    const Rect card{(W - cardW) * 0.5f, (H - cardH) * 0.5f, cardW, cardH};
    hooked_->DrawScreenRect(card, Color(0.96f, 0.96f, 0.94f, 1));
    const float pad = cardW * 0.08f;
    const Rect image{card.x + pad, card.yMax() - pad - cardH * 0.45f, cardW - 2 * pad, cardH * 0.45f};
    hooked_->DrawScreenRect(image, Color(0.98f, 0.62f, 0.15f, 1));
    drawText("Ad", {card.center().x, image.y - cardH * 0.12f}, cardH * 0.13f, Color(0.2f, 0.2f, 0.22f, 1));
    drawText(unit, {card.center().x, image.y - cardH * 0.25f}, 14.0f * unitPx, Color(0.45f, 0.45f, 0.48f, 1));
    hooked_->DrawScreenRect({card.x + pad, card.y + pad, cardW - 2 * pad, cardH * 0.12f}, Color(0.16f, 0.45f, 0.9f, 1));

    const Rect close = CloseButtonRect(width, height);
    hooked_->DrawScreenRect(close, Color(0, 0, 0, 0.75f));
    drawText("\xC3\x97", close.center(), close.height * 0.8f, Color::White());
}

void AdOverlay::drawText(const std::string& text, Vector2 centre, float size, Color color) {
    FontAtlas* atlas = font();
    if (!atlas) return;
    float ascent = 0, descent = 0, gap = 0;
    atlas->font().VerticalMetrics(static_cast<float>(kFontPixels), ascent, descent, gap);
    // Descent is negative, below the baseline. With ascent 80, descent -20 and size 50, scale is
    // 0.5 and the baseline lies 15 below the centre, so the text spans 25 above to 25 below it.
    const float scale = size / (ascent - descent);
    const std::vector<int> codes = latin1(text);
    float width = 0;
    // The whole width is measured first, because the pen must start half of it left of the centre.
    for (int c : codes) width += atlas->Advance(c) * scale;
    float pen = centre.x - width * 0.5f;
    const float baseline = centre.y - (ascent + descent) * 0.5f * scale;
    for (int c : codes) {
        const GlyphQuad q = atlas->Glyph(c);
        const Rect r{pen + q.x0 * scale, baseline + q.y0 * scale, (q.x1 - q.x0) * scale, (q.y1 - q.y0) * scale};
        hooked_->DrawScreenRect(r, color, atlas->texture(), {q.u0, q.v0, q.u1 - q.u0, q.v1 - q.v0});
        pen += q.advance * scale;
    }
}

FontAtlas* AdOverlay::font() {
    // The atlas is built when the first label is drawn. A failure is remembered, so the warning is
    // logged once and not every frame; drawText then skips its labels while the rectangles still
    // appear.
    if (font_ || fontFailed_) return font_.get();
    try {
        font_ = std::make_unique<FontAtlas>(Font::Default(), kFontPixels);
    } catch (const std::exception& e) {
        fontFailed_ = true;
        Log::Warning(std::string("Ads: the interstitial's labels are not drawn: ") + e.what());
    }
    return font_.get();
}

}  // namespace platform
