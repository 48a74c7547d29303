/*
 * Draws each frame into an off-screen target and later copies that to the window. OnRender runs
 * cameras with a target texture first, then those that share the screen, then the overlay hooks;
 * RenderCamera does one camera on demand, and both go through drawScene. Shaders, the mesh cache
 * and the quad batch live in one lazily built Gpu object, which ensureGpu must have made before
 * anything draws. Overlay quads are accepted only while a hook runs, in runs that share one
 * matrix. Present needs a screen target already created by drawing.
 */
#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/AssetLoaders.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/Frustum.h"
#include "platform/render/GpuMeshCache.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/RenderMath.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/RoundMeshLod.h"
#include "platform/render/Shaders.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace platform {

using render::ShaderProgram;

// Holds what depends on the GL context. gpu_ stays null until all four programs have built, so a
// non-null gpu_ also means that the uniform locations and the empty vertex array are ready.
struct Renderer::Gpu {
    ShaderProgram lit, sky, outline, quad;
    // What every draw sets, looked up once.
    struct {
        // ensureGpu fills these by position, so their order must match its list of Location calls.
        int model, normalMatrix, color, lit, uvTransform, texture, hasTexture;
    } litAt{};
    struct {
        int model, normalMatrix;
    } outlineAt{};
    render::GpuMeshCache meshes;
    render::QuadBatch batch;
    render::GlHandle emptyVao;
    Matrix4x4 worldViewProj;  // main camera, for world-space overlay quads
    bool overlayWorld = false;
    int overlayW = 0, overlayH = 0;
    ~Gpu() {
        if (emptyVao.live()) {
            GLuint v = emptyVao.id;
            glDeleteVertexArrays(1, &v);
        }
    }
};

namespace {

// One shared instance stands in for missing materials. Its constant address also lets drawItem see
// that consecutive default items need no new material uniforms.
const Material& defaultMaterial() {
    static const Material m;
    return m;
}

bool layerVisible(const Camera& cam, const GameObject& g) {
    int layer = g.layer();
    // A layer outside 0 to 31 has no mask bit and is shown to all cameras; the range test also
    // keeps the shift valid. Layer 5 tests bit value 32.
    return layer < 0 || layer > 31 || (cam.cullingMask & (1 << layer)) != 0;
}

void bindTexture(Texture* tex, ShaderProgram& p) {
    // Fetched before the bind below, because BindableTexture may upload pixels and leave another
    // texture bound. A null or destroyed texture gives 0, which switches texturing off.
    unsigned id = tex && !tex->destroyed() ? tex->BindableTexture() : 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
    p.Set("uTexture", 0);
    p.Set("uHasTexture", id ? 1 : 0);
}

// A mirroring transform (negative determinant) turns the mesh's clockwise front faces round.
bool mirrors(const Matrix4x4& m) {
    const auto& a = m.m;
    // Determinant of the upper 3x3 part, so translation plays no role. Scale (-1, 1, 1) gives -1
    // and mirrors; (-1, -1, 1) gives 1 and does not.
    const float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    return det < 0;
}

// One mesh drawn with one material, valid only within a single drawScene call: renderer and
// material are borrowed, while the mesh is shared because the level-of-detail pick may differ from
// the renderer's own mesh.
struct DrawItem {
    RendererComponent* renderer;
    std::shared_ptr<Mesh> mesh;
    const Material* material;
    float distance;
};

// Sets the lit uniforms that stay the same for all items of one camera. drawItem then adds only
// the model and material values.
void setFrameUniforms(ShaderProgram& lit, const Camera& cam, const Matrix4x4& viewProj, const std::vector<Light*>& lights) {
    lit.Use();
    lit.Set("uViewProj", viewProj);
    lit.Set("uCameraPos", cam.transform().position());
    Color a = RenderSettings::ambientLight;
    lit.Set("uAmbient", Vector3(a.r, a.g, a.b));
    Vector3 dirDir(0, -1, 0), dirColor;
    int spots = 0;
    for (Light* l : lights) {
        Color c = l->color * l->intensity;
        Vector3 rgb(c.r, c.g, c.b);
        if (l->lightType() == LightType::Directional) {
            // The first directional light with a non-zero colour wins. A black one leaves dirColor
            // at zero, so a later light can still take its place.
            if (dirColor == Vector3::Zero()) {
                dirDir = l->transform().forward();
                dirColor = rgb;
            }
            continue;
        }
        // Lights beyond the shader's array size are dropped in live-list order, not by distance or
        // brightness. The loop goes on because a directional light may still follow.
        if (spots >= render::shaders::kMaxSpotLights) continue;
        std::string i = "[" + std::to_string(spots) + "]";
        lit.Set(("uSpotPos" + i).c_str(), l->transform().position());
        lit.Set(("uSpotDir" + i).c_str(), l->transform().forward());
        lit.Set(("uSpotColor" + i).c_str(), rgb);
        // spotAngle is the full cone, so 60 degrees gives cos(30) = 0.866. Other lights get -2,
        // below any real cosine, so no direction lies outside their cone.
        float cosHalf = l->lightType() == LightType::Spot ? std::cos(l->spotAngle * 0.5f * Mathf::Deg2Rad) : -2.0f;
        lit.Set(("uSpotCos" + i).c_str(), cosHalf);
        // Keeps the range above zero even when a light's own range is zero or negative.
        lit.Set(("uSpotRange" + i).c_str(), std::max(0.001f, l->range));
        ++spots;
    }
    lit.Set("uSpotCount", spots);
    lit.Set("uDirLightDir", dirDir);
    lit.Set("uDirLightColor", dirColor);
    // Zero stands for no fog; otherwise the mode's enum value goes to the shader unchanged.
    lit.Set("uFog", RenderSettings::fog ? static_cast<int>(RenderSettings::fogMode) : 0);
    Color f = RenderSettings::fogColor;
    lit.Set("uFogColor", Vector3(f.r, f.g, f.b));
    lit.Set("uFogDensity", RenderSettings::fogDensity);
    lit.Set("uFogStart", RenderSettings::fogStartDistance);
    lit.Set("uFogEnd", RenderSettings::fogEndDistance);
}


}  // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the complete Gpu
// type, which the header only declares.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::Ensure(Engine& engine) {
    // Runs on each call, not just the first, so registering the loaders has to tolerate
    // repetition.
    render::RegisterAssetLoaders();
    Renderer& r = engine.GetOrAddSystem<Renderer>();
    r.engine_ = &engine;
    return r;
}

Camera* Renderer::firstMainCamera() {
    for (Camera* c : cameras_.Live())
        if (c->gameObject()->tag() == "MainCamera") return c;
    return nullptr;
}

Engine& Renderer::engine() const { return engine_ ? *engine_ : Engine::current(); }

bool Renderer::ensureGpu() {
    if (gpu_) return true;
    // A failed shader build is remembered, so later frames neither compile again nor repeat the
    // log line. A missing context is not remembered, so the renderer can still start once one
    // appears.
    if (gpuFailed_ || !render::GlContext::available()) return false;
    auto g = std::make_unique<Gpu>();
    std::string error;
    namespace s = render::shaders;
    bool ok = g->lit.Build("lit", s::kLitVertex, s::kLitFragment, error) &&
              g->sky.Build("sky", s::kSkyVertex, s::kSkyFragment, error) &&
              g->outline.Build("outline", s::kOutlineVertex, s::kOutlineFragment, error) &&
              g->quad.Build("quad", s::kQuadVertex, s::kQuadFragment, error);
    if (!ok) {
        lastError_ = error;
        Log::Error("renderer: " + error);
        gpuFailed_ = true;
        return false;
    }
    // Positional: these lookups must follow the field order of litAt.
    g->litAt = {g->lit.Location("uModel"),      g->lit.Location("uNormalMatrix"), g->lit.Location("uColor"),
                g->lit.Location("uLit"),        g->lit.Location("uUVTransform"),  g->lit.Location("uTexture"),
                g->lit.Location("uHasTexture")};
    g->outlineAt = {g->outline.Location("uModel"), g->outline.Location("uNormalMatrix")};
    // The sky triangle reads no vertex attributes, but a core profile still needs some vertex
    // array bound to draw.
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    g->emptyVao.set(vao);
    gpu_ = std::move(g);
    return true;
}

RenderTexture* Renderer::screenTarget() {
    int w = Screen::width(), h = Screen::height();
    // A size change replaces the whole target, and the old contents are lost. Only CPU memory is
    // allocated here; the framebuffer follows at the first bind.
    if (!screen_ || screen_->width() != w || screen_->height() != h) {
        screen_ = std::make_shared<RenderTexture>(w, h, 24);
        screen_->keepAcrossScenes = true;
        screen_->MarkAsAsset();
        // Set after the assignment above: destroying the previous target clears the screen pointer
        // if it still points there.
        RenderTexture::SetScreen(screen_.get());
    }
    return screen_.get();
}

void Renderer::OnRender() {
    if (!render::GlContext::available() || !ensureGpu()) return;
    std::vector<Camera*> cams = cameras_.Live();  // a copy: Camera::main() reads the list too
    // Lower depth draws first, so higher cameras land on top. The stable sort keeps live-list
    // order among equal depths.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Texture targets are filled first, so screen cameras that sample them see this frame's image.
    for (Camera* c : cams)
        if (c->targetTexture) RenderCamera(*c);
    RenderTexture* screen = screenTarget();
    if (!screen->BindForDrawing()) return;
    // The depth mask also governs glClear; with it off, the depth buffer would keep its old
    // values.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (Camera* c : cams)
        if (!c->targetTexture) RenderCamera(*c);
    // Saved for DrawWorldQuad. Without a main camera the previous matrix stays.
    if (Camera* main = Camera::main()) gpu_->worldViewProj = main->projectionMatrix() * main->viewMatrix();
    if (overlay_ || topOverlay_) {
        // Bound again because the cameras above, or work done while they drew, may have left
        // another framebuffer bound.
        screen->BindForDrawing();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Set before the first run begins, since beginOverlayRun builds the pixel projection from
        // these sizes.
        gpu_->overlayW = screen->width();
        gpu_->overlayH = screen->height();
        gpu_->overlayWorld = true;  // forces the first run to start
        beginOverlayRun(false);
        // Opens the gate for the quad calls. It closes again once both hooks return, so quads sent
        // at any other time are dropped.
        inOverlay_ = true;
        if (overlay_) overlay_(screen->width(), screen->height());
        if (topOverlay_) topOverlay_(screen->width(), screen->height());
        inOverlay_ = false;
        // Draws what the last run still holds; without it the final quads would be missing from
        // the frame.
        gpu_->batch.Flush();
    }
    screen->MarkGpuWritten();
    ++frames_;
}

bool Renderer::RenderCamera(Camera& camera) {
    if (!render::GlContext::available() || !ensureGpu()) return false;
    RenderTexture* target = camera.targetTexture ? camera.targetTexture.get() : screenTarget();
    if (!target->BindForDrawing()) return false;
    // More than 16 depth bits means that RenderTexture::Create attached a stencil buffer, so this
    // test must agree with the format choice there.
    drawScene(camera, target->width(), target->height(), target->depth() > 16);
    target->MarkGpuWritten();
    return true;
}

void Renderer::drawScene(Camera& cam, int width, int height, bool hasStencil) {
    Gpu& g = *gpu_;
    Matrix4x4 view = cam.viewMatrix(), proj = cam.projectionMatrix();
    Matrix4x4 viewProj = proj * view;
    glViewport(0, 0, width, height);
    // The overlay leaves blending on and depth testing off, so each camera sets the state it needs
    // and does not rely on what came before.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);

    // Background.
    CameraClearFlags clear = cam.clear();
    Color bg = cam.backgroundColor;
    // Skybox clears too, which resets depth and leaves a base colour under the sky. A mode
    // matching neither branch keeps the colour and depth of earlier cameras.
    if (clear == CameraClearFlags::Skybox || clear == CameraClearFlags::SolidColor) {
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (clear == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (clear == CameraClearFlags::Skybox) {
        const Material* sky = RenderSettings::skybox.get();
        Color top = sky ? (sky->HasColor("_SkyColor") ? sky->GetColor("_SkyColor") : sky->color) : Color(0.33f, 0.55f, 0.86f);
        // Without its own horizon colour the sky fades from the top colour 55% of the way to
        // white: a red of 0.33 becomes 0.33 + 0.67 x 0.55, about 0.70.
        Color horizon = sky && sky->HasColor("_HorizonColor") ? sky->GetColor("_HorizonColor") : Color::Lerp(top, Color::White(), 0.55f);
        Color ground = sky && sky->HasColor("_GroundColor") ? sky->GetColor("_GroundColor") : Color(0.37f, 0.35f, 0.33f);
        // Built at the origin with the camera's rotation only, so the sky turns with the view but
        // does not shift as the camera moves.
        Matrix4x4 rotOnly = render::ViewMatrix(Vector3::Zero(), cam.transform().rotation());
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        // The sky must leave the freshly cleared depth untouched, or it could hide the scene drawn
        // after it.
        glDepthMask(GL_FALSE);
        g.sky.Use();
        g.sky.Set("uInverseViewProj", (proj * rotOnly).inverse());
        g.sky.Set("uTop", top);
        g.sky.Set("uHorizon", horizon);
        g.sky.Set("uGround", ground);
        bindTexture(sky ? sky->mainTexture.get() : nullptr, g.sky);
        glBindVertexArray(g.emptyVao.id);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
    }

    // Gather.
    std::vector<DrawItem> opaque, transparent;
    Vector3 camPos = cam.transform().position();
    // What lies wholly outside the view reaches no pixel: skipped before the driver shades it.
    const render::Frustum frustum(viewProj);
    const std::vector<RendererComponent*>& live = renderers_.Live();
    // Outlines: each one's renderers are those below its object, in hierarchy order, as the live
    // list holds them; found walking up from each renderer rather than down from each outline.
    const std::vector<Outline*> outlines = outlines_.Live();
    std::vector<std::vector<RendererComponent*>> outlined(outlines.size());
    // An outline's ring covers the edge of what it holds: their coarser meshes' flat sides may fall
    // a pixel inside, which only widens the ring there.
    std::unordered_set<const RendererComponent*> ringed;
    if (!outlines.empty()) {
        std::vector<const GameObject*> holders;
        holders.reserve(outlines.size());
        for (Outline* o : outlines) holders.push_back(o->gameObject());
        for (RendererComponent* r : live)
            for (const Transform* t = &r->transform(); t; t = t->parent())
                for (size_t i = 0; i < holders.size(); ++i)
                    if (holders[i] == t->gameObject()) {
                        // An object under two nested outlines is added to both lists. The outer
                        // loop follows the live list, which gives each list its order.
                        outlined[i].push_back(r);
                        // Only a ring at least one pixel wide at this target height can hide the
                        // coarser edge.
                        if (outlines[i]->pixelWidth(height) >= 1.0f) ringed.insert(r);
                    }
    }
    // Used by both the normal draw and the stencil mask, so that both pick the same mesh for an
    // object.
    auto objectSag = [&ringed](const RendererComponent* r) { return ringed.count(r) ? 1.0f : 0.5f; };
    for (RendererComponent* r : live) {
        if (!layerVisible(cam, *r->gameObject())) continue;
        std::shared_ptr<Mesh> mesh = r->drawMesh();
        if (!mesh) continue;
        Vector3 centre;
        float radius;
        const Matrix4x4& model = r->transform().localToWorldMatrix();
        // Tested with the full mesh before a level of detail is picked, so hidden objects skip
        // that work.
        r->BoundingSphere(mesh, model, centre, radius);
        if (!frustum.MayShow(centre, radius)) continue;
        mesh = render::RoundMeshLod::Pick(r->drawnPrimitive(), mesh, model, viewProj, proj, height, objectSag(r), r->nested());
        // Measured to the object's origin, not to the centre of its bounds; it decides the order
        // of transparent items.
        float d = Vector3::Distance(camPos, r->transform().position());
        if (r->sharedMaterials.empty()) {
            opaque.push_back({r, mesh, &defaultMaterial(), d});
            continue;
        }
        // Each material adds an item that draws the whole mesh again, so one renderer can appear
        // in both lists. A null entry uses the default material.
        for (auto& m : r->sharedMaterials) {
            const Material* mat = m ? m.get() : &defaultMaterial();
            (mat->transparent() ? transparent : opaque).push_back({r, mesh, mat, d});
        }
    }
    // Sorted by queue alone; the stable sort leaves live-list order within a queue.
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.material->queue() < b.material->queue();
    });
    // Queue comes before distance: at equal queue an item 9 units away draws before one at 4, but
    // an item in a higher queue draws after both, even at 20.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->queue() != b.material->queue()) return a.material->queue() < b.material->queue();
        return a.distance > b.distance;
    });

    setFrameUniforms(g.lit, cam, viewProj, lights_.Live());
    bool mirrored = false;  // the front-face winding now set: clockwise unless mirrored
    // Changes the winding only when a model differs from the last one drawn. All passes share this
    // tracker, so a direct glFrontFace call elsewhere in drawScene would put it out of step.
    auto windFor = [&mirrored](const Matrix4x4& model) {
        if (mirrors(model) == mirrored) return;
        mirrored = !mirrored;
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    };
    // The lit program is in use through each run of drawItem; what the last material set stays.
    const Material* materialSet = nullptr;
    auto drawItem = [&](const DrawItem& it) {
        int count = g.meshes.Bind(it.mesh);
        // Nothing to draw; leaving before materialSet changes keeps the tracker true to what was
        // really sent.
        if (count == 0) return;
        const Matrix4x4& model = it.renderer->transform().localToWorldMatrix();
        windFor(model);
        float normal[9];
        render::NormalMatrix(model, normal);
        // GL_TRUE asks GL to transpose, as the matrices are stored row by row.
        glUniformMatrix4fv(g.litAt.model, 1, GL_TRUE, &model.m[0][0]);
        glUniformMatrix3fv(g.litAt.normalMatrix, 1, GL_TRUE, normal);
        const Material& m = *it.material;
        // Compares addresses, so items that follow each other with the same material skip its
        // uniforms and texture bind.
        if (&m != materialSet) {
            materialSet = &m;
            glUniform4f(g.litAt.color, m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform1i(g.litAt.lit, m.lit() ? 1 : 0);
            glUniform4f(g.litAt.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                        m.mainTextureOffset.y);
            Texture* tex = m.mainTexture.get();
            const unsigned id = tex && !tex->destroyed() ? tex->BindableTexture() : 0;
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, id);
            glUniform1i(g.litAt.texture, 0);
            glUniform1i(g.litAt.hasTexture, id ? 1 : 0);
        }
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    };

    glEnable(GL_DEPTH_TEST);
    // Equal depth must pass, because a second material on the same mesh produces the same depths
    // as the first.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    g.lit.Use();
    for (const DrawItem& it : opaque) drawItem(it);

    // Draws one outline's renderers pushed outward by its pixel width. The caller chooses culling,
    // depth and stencil state, so the same code serves both outline passes. The level-of-detail
    // allowance is a quarter of the width but at least 0.5: 4 pixels give 1.0, and 1 pixel gives
    // 0.5.
    auto drawHull = [&](size_t which) {
        Outline& o = *outlines[which];
        // The hull is pushed out on screen by its width: the side planes move out as far.
        const float px = o.pixelWidth(height);
        // Clip space spans 2 units across the target, so 4 pixels at a width of 800 become 2 x 4 /
        // 800 = 0.01. An object just off screen can therefore still show its ring.
        const render::Frustum hullFrustum(viewProj, 2.0f * px / static_cast<float>(width), 2.0f * px / static_cast<float>(height));
        g.outline.Use();
        g.outline.Set("uViewProj", viewProj);
        g.outline.Set("uViewport", Vector2(static_cast<float>(width), static_cast<float>(height)));
        g.outline.Set("uWidthPixels", px);
        g.outline.Set("uColor", o.color);
        for (RendererComponent* r : outlined[which]) {
            auto mesh = r->drawMesh();
            if (!mesh) continue;
            const Matrix4x4& model = r->transform().localToWorldMatrix();
            Vector3 centre;
            float radius;
            r->BoundingSphere(mesh, model, centre, radius);
            if (!hullFrustum.MayShow(centre, radius)) continue;
            // A quarter of a 4-pixel outline's width may go to the coarser hull's flat sides.
            mesh = render::RoundMeshLod::Pick(r->drawnPrimitive(), mesh, model, viewProj, proj, height,
                                              std::max(0.5f, 0.25f * px), r->nested());
            int count = g.meshes.BindSmooth(mesh);
            if (count == 0) continue;
            windFor(model);
            float normal[9];
            render::NormalMatrix(model, normal);
            glUniformMatrix4fv(g.outlineAt.model, 1, GL_TRUE, &model.m[0][0]);
            glUniformMatrix3fv(g.outlineAt.normalMatrix, 1, GL_TRUE, normal);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        }
    };
    auto drawStencilMask = [&](size_t which) {
        // The object's own pixels, so a see-through outline never covers the object.
        g.outline.Use();
        g.outline.Set("uViewport", Vector2(static_cast<float>(width), static_cast<float>(height)));
        // Zero width keeps the hull shader from pushing the surface out.
        g.outline.Set("uWidthPixels", 0.0f);
        for (RendererComponent* r : outlined[which]) {
            const Matrix4x4& model = r->transform().localToWorldMatrix();
            // The same mesh the object drew with, so the mask covers its pixels exactly.
            int count = g.meshes.Bind(
                render::RoundMeshLod::Pick(r->drawnPrimitive(), r->drawMesh(), model, viewProj, proj, height, objectSag(r),
                                           r->nested()));
            if (count == 0) continue;
            windFor(model);
            float normal[9];
            render::NormalMatrix(model, normal);
            glUniformMatrix4fv(g.outlineAt.model, 1, GL_TRUE, &model.m[0][0]);
            glUniformMatrix3fv(g.outlineAt.normalMatrix, 1, GL_TRUE, normal);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        }
    };
    // Only the far side of the enlarged hull is drawn, so the object's nearer surface hides its
    // middle and a ring remains.
    glCullFace(GL_FRONT);
    // Targets without stencil draw every outline here, where depth testing hides the covered
    // parts.
    for (size_t i = 0; i < outlines.size(); ++i)
        if (outlines[i]->outlineMode() == OutlineMode::VisibleOnly || !hasStencil) drawHull(i);
    glCullFace(GL_BACK);

    // Transparent, back to front.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces still test against opaque depth but write none, so they do not block
    // one another or the particles.
    glDepthMask(GL_FALSE);
    g.lit.Use();
    // Makes the first transparent item send its material again, whatever the hull pass left
    // behind.
    materialSet = nullptr;
    for (const DrawItem& it : transparent) drawItem(it);

    // Particles: camera-facing quads.
    Vector3 right = cam.transform().right(), up = cam.transform().up();
    glDisable(GL_CULL_FACE);
    g.batch.Begin(g.quad, viewProj, true);
    for (ParticleSystem* ps : particles_.Live()) {
        if (!layerVisible(cam, *ps->gameObject())) continue;
        for (const Particle& p : ps->particles()) {
            // Half extents along the camera's axes: a particle of size 2 reaches 1 unit each way
            // from its position and faces the view without a rotation of its own.
            Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            render::QuadVertex q[4] = {{p.position - r - u, {0, 0}, p.color},
                                       {p.position - r + u, {0, 1}, p.color},
                                       {p.position + r + u, {1, 1}, p.color},
                                       {p.position + r - u, {1, 0}, p.color}};
            g.batch.Add(q, 0);
        }
    }
    g.batch.Flush();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    // See-through outlines last.
    if (hasStencil) {
        glEnable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_STENCIL_TEST);
        for (size_t i = 0; i < outlines.size(); ++i) {
            if (outlines[i]->outlineMode() != OutlineMode::All) continue;
            // Cleared for each outline, so one object's mask does not cut into another's ring.
            glClear(GL_STENCIL_BUFFER_BIT);
            // The mask writes stencil only; colour must be turned on again before the hull draws.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            // With depth testing off, each covered pixel takes the third action and stores the
            // reference value 1.
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glCullFace(GL_BACK);
            g.outline.Set("uViewProj", viewProj);
            drawStencilMask(i);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // Passes only where the mask did not write 1. The hull itself leaves the stencil
            // unchanged.
            glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glCullFace(GL_FRONT);
            drawHull(i);
        }
        glDisable(GL_STENCIL_TEST);
        glEnable(GL_DEPTH_TEST);
        glCullFace(GL_BACK);
    }
    // Returns the winding to clockwise if the last mesh drawn was mirrored.
    windFor(Matrix4x4());
    glBindVertexArray(0);
}

void Renderer::Present(int dw, int dh) {
    // Does nothing until the screen target has a framebuffer, or when the window has no area, as
    // when minimised.
    if (!screen_ || !screen_->IsCreated() || dw <= 0 || dh <= 0) return;
    Rect box = render::LetterboxRect(screen_->width(), screen_->height(), dw, dh);
    int x = static_cast<int>(box.x), y = static_cast<int>(box.y);
    int w = static_cast<int>(box.width), h = static_cast<int>(box.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    // Both the clear and the blit obey the scissor box, so a leftover one would cut the picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // Blackens the whole window, including the bars the blit leaves uncovered.
    glClear(GL_COLOR_BUFFER_BIT);
    // Replaces only the read side; the window stays bound for drawing. The last line then puts
    // both sides back on the window.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->framebuffer());
    glBlitFramebuffer(0, 0, screen_->width(), screen_->height(), x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::OnSceneLoading(const std::string&) {
    // Neither step needs GL, so both also run headless. The screen target is marked to be kept
    // across scenes.
    RenderSettings::Reset();
    Texture::DestroySceneTextures();
}

void Renderer::OnSceneLoaded(const std::string&) {
    // The mesh cache lives inside Gpu, so there is nothing to sweep until the shaders have built.
    if (gpu_ && render::GlContext::available()) gpu_->meshes.Sweep();
}

void Renderer::SetOverlay(std::function<void(int, int)> overlay) { overlay_ = std::move(overlay); }
void Renderer::SetTopOverlay(std::function<void(int, int)> overlay) { topOverlay_ = std::move(overlay); }

void Renderer::beginOverlayRun(bool world) {
    // Neighbouring quads of the same kind share a run, while each switch between screen and world
    // space starts another. Hooks that alternate the two therefore cost more batches.
    if (gpu_->overlayWorld == world) return;
    gpu_->overlayWorld = world;
    Matrix4x4 m = world ? gpu_->worldViewProj
                        : render::PixelOrtho(static_cast<float>(gpu_->overlayW), static_cast<float>(gpu_->overlayH));
    gpu_->batch.Begin(gpu_->quad, m, false);
}

void Renderer::DrawScreenQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color, Texture* tex) {
    if (!inOverlay_ || !gpu_) return;
    beginOverlayRun(false);
    // Zero marks an untextured quad, whether the texture is null, destroyed or has no GL copy.
    unsigned id = tex && !tex->destroyed() ? tex->BindableTexture() : 0;
    render::QuadVertex q[4];
    for (int i = 0; i < 4; ++i) q[i] = {Vector3(corners[i].x, corners[i].y, 0), uvs[i], color};
    gpu_->batch.Add(q, id);
}

void Renderer::DrawScreenRect(Rect r, Color color, Texture* tex, Rect uv) {
    // Corners and texture coordinates must keep the same order, from bottom left through the top
    // to bottom right, or the image would turn or twist.
    Vector2 c[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Vector2 t[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    DrawScreenQuad(c, t, color, tex);
}

void Renderer::DrawSprite(const Sprite& sprite, Rect rect, Color color) {
    DrawScreenRect(rect, color, sprite.texture().get(), sprite.uvRect());
}

void Renderer::DrawWorldQuad(const Vector3 corners[4], const Vector2 uvs[4], Color color, Texture* tex) {
    if (!inOverlay_ || !gpu_) return;
    // Uses the main camera matrix that OnRender stored just before the hooks, so these quads
    // follow this frame's view.
    beginOverlayRun(true);
    unsigned id = tex && !tex->destroyed() ? tex->BindableTexture() : 0;
    render::QuadVertex q[4];
    for (int i = 0; i < 4; ++i) q[i] = {corners[i], uvs[i], color};
    gpu_->batch.Add(q, id);
}

}  // namespace platform
