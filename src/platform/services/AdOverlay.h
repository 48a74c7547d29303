#pragma once
// Draws what the local ad service shows over the game, in the window and in screenshots: a shown
// banner as a strip at its screen position (its background colour, and a placeholder ad once one
// has loaded). Headless nothing is drawn.
#include "platform/render/Rect.h"
#include "platform/services/AdInfo.h"

namespace platform {

class Engine;
class LocalAdMediation;
class Renderer;

class AdOverlay {
public:
    explicit AdOverlay(const LocalAdMediation& ads) : ads_(ads) {}
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Hooks the engine's renderer once it has one (called every frame; cheap once hooked).
    void Hook(Engine& engine);
    // A phone banner: 320 x 50 density-independent pixels, one of them 1/360 of the screen width.
    static Rect BannerRect(BannerPosition position, int screenWidth, int screenHeight);

private:
    void draw(int width, int height) const;
    const LocalAdMediation& ads_;
    Engine* engine_ = nullptr;
    Renderer* hooked_ = nullptr;
};

}  // namespace platform
