#pragma once
// A light: directional (along the transform's forward), spot (cone along forward, full angle in
// degrees, range) or point (range).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
public:
    ~Light() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int type = static_cast<int>(LightType::Directional);
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // full cone angle

    LightType lightType() const { return static_cast<LightType>(type); }
};

}  // namespace platform
