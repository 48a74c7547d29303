#pragma once
// The root of a UI tree. A screen-space canvas covers the screen and is drawn over everything, its
// world space being screen pixels (scaled by the scale factor); a world-space canvas is placed by
// its own Transform and seen through the main camera.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;                // higher draws later, on top
    Vector2 referenceResolution{0, 0};  // zero: one canvas unit per pixel
    float matchWidthOrHeight = 0.5f;     // 0 width, 1 height, in between log-blended

    // Canvas units to screen pixels for a screen-space canvas.
    float scaleFactor() const;
    bool isRootCanvas() const;
    RectTransform& rectTransform() const;

    // A screen-space canvas follows the screen: transform and size are set from it.
    void UpdateRootRect();
    // A world point of this canvas to screen pixels; false when it is behind the camera.
    bool WorldToScreen(Vector3 world, Vector2& screen) const;
    // A screen point to this canvas's own space (pivot at the centre).
    bool ScreenToCanvasPoint(Vector2 screen, Vector2& point) const;

    Canvas();
    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // isRootCanvas, kept while the hierarchy, the canvases and the destroyed objects stay the same.
    mutable bool root_ = false;
    mutable unsigned long long rootStructure_ = 0, rootPopulation_ = 0, rootDestroys_ = 0;
};

}  // namespace platform
