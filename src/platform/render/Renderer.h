#pragma once
// The drawing system. In OnRender, when a GL context is current, every enabled camera draws into
// its target texture or into the screen target (Screen::width x height): sky or clear colour,
// opaque renderers, visible-only outlines, transparent renderers back to front, particles,
// see-through outlines. Then the overlay hook draws the UI into the screen target, and the top
// overlay hook what the ad service shows over it. The window loop presents the screen target.
// Without GL it draws nothing, but still resets scene-wide settings and frees scene textures when
// a scene goes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/HierarchyList.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Rect.h"

namespace platform {

class Camera;
class Engine;
class Light;
class Outline;
class ParticleSystem;
class RendererComponent;
class RenderTexture;
class Sprite;
class Texture;

class Renderer : public EngineSystem {
public:
    Renderer();
    ~Renderer() override;

    // The engine's renderer, made on first use (also registers the render asset loaders).
    static Renderer& Ensure(Engine& engine);

    int order() const override { return 100; }
    void OnRender() override;
    void OnSceneLoading(const std::string& name) override;
    void OnSceneLoaded(const std::string& name) override;

    // Draws one camera now into its target texture (or the screen target); false without GL.
    bool RenderCamera(Camera& camera);
    // What cameras without a target draw into; made on first use (null without GL).
    RenderTexture* screenTarget();
    // Copies the screen target into the current window's framebuffer, keeping its aspect.
    void Present(int drawableWidth, int drawableHeight);
    long long framesRendered() const { return frames_; }
    // The last GL problem (shader build failure); empty when none.
    const std::string& lastError() const { return lastError_; }

    // ---- what draws: components join in OnEnable and leave in OnDisable, so a frame needs no
    // search of the scene.
    void Join(Camera& c) { cameras_.Add(&c); }
    void Leave(Camera& c) { cameras_.Remove(&c); }
    void Join(RendererComponent& r) { renderers_.Add(&r); }
    void Leave(RendererComponent& r) { renderers_.Remove(&r); }
    void Join(Light& l) { lights_.Add(&l); }
    void Leave(Light& l) { lights_.Remove(&l); }
    void Join(Outline& o) { outlines_.Add(&o); }
    void Leave(Outline& o) { outlines_.Remove(&o); }
    void Join(ParticleSystem& p) { particles_.Add(&p); }
    void Leave(ParticleSystem& p) { particles_.Remove(&p); }
    // The first enabled camera, in hierarchy order, on a live object tagged "MainCamera"; null when none.
    Camera* firstMainCamera();

    // ---- overlay (UI). The hook runs after the cameras with (Screen::width, Screen::height);
    // inside it, coordinates are screen pixels from the bottom left.
    void SetOverlay(std::function<void(int w, int h)> overlay);
    // A second hook, drawn over the UI: the views the ad service puts over the game.
    void SetTopOverlay(std::function<void(int w, int h)> overlay);
    // corners: bottom-left, top-left, top-right, bottom-right; uvs alike. tex may be null.
    void DrawScreenQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color, Texture* tex);
    void DrawScreenRect(Rect rect, Color color, Texture* tex = nullptr, Rect uv = {0, 0, 1, 1});
    void DrawSprite(const Sprite& sprite, Rect rect, Color color = Color::White());
    // A quad in world space seen by the main camera (world-space canvases).
    void DrawWorldQuad(const Vector3 corners[4], const Vector2 uvs[4], Color color, Texture* tex);

private:
    struct Gpu;
    bool ensureGpu();
    void drawScene(Camera& camera, int width, int height, bool hasStencil);
    void beginOverlayRun(bool world);
    Engine& engine() const;
    std::unique_ptr<Gpu> gpu_;
    HierarchyList<Camera> cameras_;
    HierarchyList<RendererComponent> renderers_;
    HierarchyList<Light> lights_;
    HierarchyList<Outline> outlines_;
    HierarchyList<ParticleSystem> particles_;
    Engine* engine_ = nullptr;
    std::shared_ptr<RenderTexture> screen_;
    std::function<void(int, int)> overlay_;
    std::function<void(int, int)> topOverlay_;
    bool inOverlay_ = false;
    bool gpuFailed_ = false;
    long long frames_ = 0;
    std::string lastError_;
};

}  // namespace platform
