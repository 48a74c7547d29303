#pragma once
// An outline around the object's renderers (its own and its children's): an inverted hull pushed
// out by `width` (in units of about 4 pixels at a 960-pixel-high screen). VisibleOnly outlines only
// what is not hidden behind other geometry; All draws the outline through everything.
#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

enum class OutlineMode { All = 0, VisibleOnly = 1 };

class Outline : public Component {
public:
    ~Outline() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float width = 1.0f;
    Color color = Color::Black();
    int mode = static_cast<int>(OutlineMode::VisibleOnly);

    OutlineMode outlineMode() const { return static_cast<OutlineMode>(mode); }
    void set_outlineMode(OutlineMode m) { mode = static_cast<int>(m); }
    // Pixels of outline at a screen `screenHeight` pixels high.
    float pixelWidth(int screenHeight) const { return std::max(0.0f, width) * 4.0f * static_cast<float>(screenHeight) / 960.0f; }
};

}  // namespace platform
