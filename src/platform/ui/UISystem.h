#pragma once
// The UI of one engine: knows its canvases, routes each frame's touches to the topmost element
// under them (down, drag, up, click), builds the draw list and draws it through the renderer's
// overlay hook. Headless, nothing is drawn but layout and hit testing work the same. Touches
// routed here still reach the game's own polling of Input.
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

class Canvas;
class RectTransform;
class Engine;
class Font;
class FontAtlas;
class GameObject;
class Graphic;
class Renderer;
struct Touch;

class UISystem : public EngineSystem {
public:
    UISystem();  // for the engine that is current
    explicit UISystem(Engine& engine);
    ~UISystem() override;
    static UISystem& Of(Engine& engine);

    int order() const override { return -900; }  // right after input
    void OnFrameBegin() override;
    void OnLateUpdate() override;
    // Brings every element's rectangle and Transform into step, parents first.
    void Layout() const;

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    // Root canvases that are live, in drawing order (world space, then screen space; by sorting order).
    std::vector<Canvas*> canvases() const;

    Vector2 screenSize() const;
    // World point to screen pixels for world-space canvases: the main camera, unless replaced.
    bool WorldToScreen(Vector3 world, Vector2& screen) const;
    void SetWorldToScreen(std::function<bool(Vector3 world, Vector2& screen)> projector);

    // The raycast-target graphic drawn topmost at a screen point, or nullptr.
    Graphic* Raycast(Vector2 screen) const;
    // The object that receives events for a hit: the nearest one up from the graphic holding a
    // PointerHandler, else the graphic's own object.
    static GameObject* ReceiverFor(Graphic& hit);
    // Routes one touch as the frame loop does (tests may call it directly).
    void RouteTouch(const Touch& touch);

    void BuildDrawList(UiDrawList& list) const;
    const UiDrawList& lastDrawList() const { return drawList_; }
    FontAtlas& Atlas(const std::shared_ptr<Font>& font, int pixelHeight);

private:
    struct Press {
        Ref<GameObject> receiver;
        Vector2 pressPosition;
        Vector2 lastPosition;
    };
    void hookRenderer();
    void drawOverlay(int w, int h);
    std::vector<Graphic*> graphicsInDrawOrder(Canvas& canvas) const;
    // False when the order had to be walked again.
    bool refreshLayoutOrder(const std::vector<Canvas*>& canvases) const;

    // Every canvas's RectTransforms in pre-order, kept while the hierarchy, the RectTransforms and
    // the canvases stay the same.
    struct LayoutOrder {
        std::vector<Canvas*> canvases;
        std::vector<size_t> ends;  // per canvas, one past its last element
        std::vector<RectTransform*> elements;
        unsigned long long structure = 0, population = 0;
    };
    mutable LayoutOrder layoutOrder_;
    mutable unsigned long long layoutPass_ = 0;
    // The field writes and destructions seen by the last pass, which left every element in step:
    // while neither moved and the order holds, only elements whose Transform changed need a look.
    mutable unsigned long long settledWrites_ = 0, settledDestroys_ = 0;
    mutable bool settled_ = false;

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::map<int, Press> presses_;
    std::function<bool(Vector3, Vector2&)> projector_;
    std::map<std::pair<const Font*, int>, std::unique_ptr<FontAtlas>> atlases_;
    std::vector<std::shared_ptr<Font>> fonts_;  // keeps atlas fonts alive
    UiDrawList drawList_;
    Renderer* hookedRenderer_ = nullptr;
};

}  // namespace platform
