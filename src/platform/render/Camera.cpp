/*
 * Converts points between world, viewport and pixel space for a camera, and ties the camera's
 * enabled time to the engine's Renderer. The conversions meet in a camera-local frame built from
 * the transform's position and rotation, where z is depth along forward. Viewport coordinates run
 * from 0 to 1 across the view, and the screen versions only scale them by the size of the target
 * texture or the screen. Enabling joins the renderer and disabling leaves it, while Render draws
 * one camera on demand.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/EngineTree.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/GlContext.h"
#include "platform/render/RenderMath.h"
#include "platform/render/Renderer.h"

namespace platform {

RAGTAP_COMPONENT(Camera, r) {
    r.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture)
        .Method("Render", &Camera::Render);
}

Camera::~Camera() = default;

void Camera::Awake() { Renderer::Ensure(gameObject()->engine()); }

void Camera::OnEnable() { Renderer::Ensure(gameObject()->engine()).Join(*this); }

// Looks the renderer up and accepts that there may be none, where OnEnable goes through Ensure and
// gets a reference.
void Camera::OnDisable() {
    if (auto* r = gameObject()->engine().system<Renderer>()) r->Leave(*this);
}

Camera* Camera::main() {
    if (!Engine::hasCurrent()) return nullptr;
    // Asked many times a frame: the renderer's list of cameras answers in hierarchy order.
    if (auto* r = Engine::current().system<Renderer>())
        if (Camera* first = r->firstMainCamera()) return first;
    // Reached when there is no renderer or its list gives no main camera. Disabled cameras are
    // passed over, so a tagged object can still answer with a later enabled one.
    for (GameObject* g : Engine::current().FindGameObjectsWithTag("MainCamera"))
        for (Camera* c : g->GetComponents<Camera>())
            if (c->enabled()) return c;
    return nullptr;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

float Camera::aspect() const {
    int h = pixelHeight();
    // A target without height counts as square, which avoids a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Undoes the position first and then the rotation, the reverse of ViewportToWorldPoint. The
    // transform's scale is not applied.
    Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    if (orthographic) {
        float halfH = orthographicSize, halfW = orthographicSize * aspect();
        // With size 5 and aspect 0.5, halfW is 2.5: local x 2.5 gives 1 (right edge) and local y
        // -5 gives 0 (bottom edge).
        return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
    }
    // Half the view's height at depth 1. For 60 degrees t is about 0.577, so at depth 10 the top
    // edge is 5.77 above the axis.
    float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // Points on the camera plane have no projection; keep them finite and far off screen.
    float z = std::fabs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
    // Returns the true depth, not the adjusted z. Behind the camera the depth is negative and x
    // and y come out mirrored, so callers must check z before using them.
    return {local.x / (z * t * aspect()) * 0.5f + 0.5f, local.y / (z * t) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, vp.z};
    } else {
        float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
        // The offset grows with depth, so at vp.z 0 every viewport point lands on the camera's own
        // position.
        local = {nx * vp.z * t * aspect(), ny * vp.z * t, vp.z};
    }
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    // A target without width or height maps to coordinate 0 instead of dividing by zero.
    return ViewportToWorldPoint({w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, s.z});
}

Ray Camera::ViewportPointToRay(Vector3 vp) const {
    // The ray starts on the near plane whatever vp.z holds, which is why ScreenPointToRay can pass
    // 0 for it.
    Vector3 nearPoint = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform().forward());
    // Perspective rays fan out from the camera position, while orthographic ones all run along
    // forward.
    return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return ViewportPointToRay({w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, 0});
}

Matrix4x4 Camera::viewMatrix() const { return render::ViewMatrix(transform().position(), transform().rotation()); }

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) return render::Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane);
    return render::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

void Camera::Render() {
    Renderer& renderer = Renderer::Ensure(gameObject()->engine());
    if (render::GlContext::available()) {
        renderer.RenderCamera(*this);
    } else if (targetTexture) {
        // Without GL only the background colour is written, whatever clearFlags says. With neither
        // GL nor a target the call draws nothing.
        targetTexture->Fill(backgroundColor);
    }
}

}  // namespace platform
