#include "platform/services/AdOverlay.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/services/LocalAdMediation.h"

namespace platform {

AdOverlay::~AdOverlay() {
    if (hooked_ && engine_ && engine_->system<Renderer>() == hooked_) hooked_->SetTopOverlay(nullptr);
}

void AdOverlay::Hook(Engine& engine) {
    Renderer* r = engine.system<Renderer>();
    if (!r || r == hooked_) return;
    engine_ = &engine;
    hooked_ = r;
    r->SetTopOverlay([this](int w, int h) { draw(w, h); });
}

Rect AdOverlay::BannerRect(BannerPosition position, int screenWidth, int screenHeight) {
    const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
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

// A placeholder creative: a light card with an icon, two lines of "text" and a call-to-action.
void AdOverlay::draw(int width, int height) const {
    for (const auto& [unit, banner] : ads_.banners()) {
        if (!banner.visible) continue;
        const Rect r = BannerRect(banner.position, width, height);
        if (banner.background.a > 0) hooked_->DrawScreenRect(r, banner.background);
        if (!banner.loaded) continue;
        const float pad = r.height * 0.12f, side = r.height - 2 * pad;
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

}  // namespace platform
