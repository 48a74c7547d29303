#pragma once
// A coloured rectangle, optionally showing a sprite, optionally filled only in part (a gauge).
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class ImageType { Simple = 0, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;  // 0..1, used by Filled images

    float get_fillAmount() const { return fillAmount; }
    void set_fillAmount(float f) { fillAmount = Mathf::Clamp01(f); }

    void Populate(UiDrawList& list) override;

private:
    void addLinearFill(UiDrawList& list) const;
    void addRadialFill(UiDrawList& list) const;
};

}  // namespace platform
