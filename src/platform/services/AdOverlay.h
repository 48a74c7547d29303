#pragma once
// What the local ad service shows over the game. In the window and in screenshots: a shown banner
// as a strip at its screen position (its background colour, and a placeholder ad once one has
// loaded), and a shown interstitial as a full-screen placeholder ad over the game, the UI and the
// banner, with a close button in the top right corner. Headless nothing is drawn.
// A shown interstitial takes the touches, in the window and headless alike, as a phone's
// full-screen ad does: the game under it gets none, and a press released on the close button
// closes it.
#include <map>
#include <memory>
#include <string>

#include "platform/input/Touch.h"
#include "platform/render/Rect.h"
#include "platform/services/AdInfo.h"

namespace platform {

class Engine;
class FontAtlas;
class InputSystem;
class LocalAdMediation;
class Renderer;

class AdOverlay {
public:
    explicit AdOverlay(LocalAdMediation& ads);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Hooks the engine's input and, once it has one, its renderer (called every frame; cheap once
    // hooked).
    void Hook(Engine& engine);
    // A phone banner: 320 x 50 density-independent pixels, one of them 1/360 of the screen width.
    static Rect BannerRect(BannerPosition position, int screenWidth, int screenHeight);
    // The interstitial's close button, also its touch area: 40 dp square, 6 dp in from the top
    // right corner; one dp is 1/360 of the screen's shorter side.
    static Rect CloseButtonRect(int screenWidth, int screenHeight);

private:
    void hookInput(Engine& engine);
    void hookRenderer(Engine& engine);
    void onTouch(int fingerId, TouchPhase phase, Vector2 position);
    void draw(int width, int height);
    void drawBanners(int width, int height);
    void drawInterstitial(const std::string& unit, int width, int height);
    // `text` in UTF-8 (Latin-1 characters), centred on `centre`, `size` pixels from descent to ascent.
    void drawText(const std::string& text, Vector2 centre, float size, Color color);
    FontAtlas* font();

    LocalAdMediation& ads_;
    Engine* engine_ = nullptr;
    Renderer* hooked_ = nullptr;
    InputSystem* input_ = nullptr;
    std::map<int, bool> presses_;  // fingers down on the interstitial: began on the close button?
    std::unique_ptr<FontAtlas> font_;
    bool fontFailed_ = false;
};

}  // namespace platform
