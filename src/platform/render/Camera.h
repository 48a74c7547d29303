#pragma once
// A perspective camera. Screen points are pixels from the bottom left; z of a screen point is the
// depth along the camera's forward. The main camera is the first enabled camera on an active
// object tagged "MainCamera".
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Ray.h"
#include "platform/render/RenderTexture.h"

namespace platform {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    ~Camera() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half height in world units
    int clearFlags = static_cast<int>(CameraClearFlags::Skybox);
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;        // cameras draw in increasing depth
    int cullingMask = -1;   // layers drawn
    std::shared_ptr<RenderTexture> targetTexture;

    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // GL matrices (view flips z).
    Matrix4x4 viewMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // Draws this camera once into targetTexture (or the screen). Without GL the target is filled
    // with the background colour.
    void Render();

    CameraClearFlags clear() const { return static_cast<CameraClearFlags>(clearFlags); }
};

}  // namespace platform
