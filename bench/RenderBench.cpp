// A stage-sized scene drawn by the GL renderer at 540x960: a ground, ten fifteen-part humanoids, a
// sun and a spot light, and a screen-space HUD. Times whole frames and reports frames per second.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/GlContext.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"

namespace {
using namespace platform;

// Shared by the GL context, the engine's screen and the HUD's reference resolution, so that the
// three agree.
constexpr int kWidth = 540, kHeight = 960;

// Makes a new material on each call; parts share one by being handed the same pointer.
std::shared_ptr<Material> MakeMaterial(Color colour) {
    auto m = std::make_shared<Material>();
    m->color = colour;
    return m;
}

// Position and scale are local to the parent. A null parent leaves the object at the top level, as
// for the ground.
GameObject* Part(Engine& engine, const std::string& name, Transform* parent, const char* primitive, Vector3 at,
                 Vector3 scale, const std::shared_ptr<Material>& material) {
    GameObject* g = engine.CreateGameObject(name, parent);
    g->transform().set_localPosition(at);
    g->transform().set_localScale(scale);
    g->AddComponent<MeshFilter>()->primitive = primitive;
    g->AddComponent<MeshRenderer>()->set_sharedMaterial(material);
    return g;
}

// Fifteen primitives in a rough humanoid pose, about 1.8 units tall, children of one root.
GameObject* Humanoid(Engine& engine, Vector3 at, float yaw, Color colour) {
    // Both materials are made anew for each figure and shared among its parts, so ten figures
    // bring twenty materials.
    auto body = MakeMaterial(colour);
    auto skin = MakeMaterial({0.95f, 0.78f, 0.62f, 1});
    GameObject* root = engine.CreateGameObject("Humanoid");
    root->transform().set_position(at);
    root->transform().set_rotation(Quaternion::Euler(0, yaw, 0));
    Transform* r = &root->transform();
    Part(engine, "hips", r, "Cube", {0, 0.95f, 0}, {0.34f, 0.2f, 0.2f}, body);
    Part(engine, "chest", r, "Cube", {0, 1.3f, 0}, {0.4f, 0.45f, 0.22f}, body);
    Part(engine, "head", r, "Sphere", {0, 1.68f, 0}, {0.26f, 0.28f, 0.26f}, skin);
    // Mirrors the limbs by flipping the sign of x. Six parts a side and the three above make
    // fifteen.
    for (int side = -1; side <= 1; side += 2) {
        float s = static_cast<float>(side);
        Part(engine, "upperArm", r, "Capsule", {0.28f * s, 1.35f, 0}, {0.11f, 0.15f, 0.11f}, body);
        Part(engine, "foreArm", r, "Capsule", {0.3f * s, 1.07f, 0.04f}, {0.1f, 0.14f, 0.1f}, skin);
        Part(engine, "hand", r, "Sphere", {0.31f * s, 0.88f, 0.06f}, {0.09f, 0.09f, 0.09f}, skin);
        Part(engine, "thigh", r, "Capsule", {0.1f * s, 0.67f, 0}, {0.15f, 0.21f, 0.15f}, body);
        Part(engine, "shin", r, "Capsule", {0.1f * s, 0.28f, 0}, {0.12f, 0.19f, 0.12f}, body);
        Part(engine, "foot", r, "Cube", {0.1f * s, 0.04f, 0.06f}, {0.12f, 0.08f, 0.24f}, skin);
    }
    return root;
}

// Both anchors sit on one point, so size is the element's full size and does not stretch with the
// canvas. The new object comes back through out, for the caller to add its graphic to.
RectTransform& Element(Engine& engine, GameObject* canvas, const std::string& name, Vector2 anchor, Vector2 pos,
                       Vector2 size, GameObject*& out) {
    out = engine.CreateGameObject(name, &canvas->transform());
    auto* rt = out->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return *rt;
}

void BuildHud(Engine& engine) {
    GameObject* root = engine.CreateGameObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = {kWidth, kHeight};

    // A small textured sprite, so the HUD exercises texture binds and not only flat quads.
    auto tex = std::make_shared<Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // 15.5 is the middle of pixels 0 to 31, and 256 is a radius of 16 squared. Pixel (0,
            // 15) gives 240.5 and is white; the corner (0, 0) gives 480.5 and stays clear.
            float dx = x - 15.5f, dy = y - 15.5f;
            tex->SetPixel(x, y, dx * dx + dy * dy < 256 ? Color::White() : Color::Clear());
        }
    tex->Apply();
    auto disc = Sprite::Create(tex, Rect(0, 0, 32, 32));

    // Reused for all the elements: each call to Element overwrites it, so an element's components
    // must be added before the next call.
    GameObject* go = nullptr;
    Element(engine, root, "GaugeBack", {0.5f, 1}, {0, -60}, {400, 28}, go);
    go->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    // Same anchor and offset as its backing, but 8 units smaller each way.
    Element(engine, root, "Gauge", {0.5f, 1}, {0, -60}, {392, 20}, go);
    auto* gauge = go->AddComponent<Image>();
    gauge->color = {0.9f, 0.2f, 0.2f, 1};
    gauge->type = ImageType::Filled;
    gauge->fillMethod = FillMethod::Horizontal;
    // Part filled, so the fill path is drawn and not just a whole quad.
    gauge->set_fillAmount(0.7f);
    Element(engine, root, "Pause", {1, 1}, {-50, -60}, {64, 64}, go);
    go->AddComponent<Image>()->sprite = disc;
    Element(engine, root, "StickBase", {0.5f, 0}, {0, 200}, {220, 220}, go);
    auto* base = go->AddComponent<Image>();
    base->sprite = disc;
    base->color = {1, 1, 1, 0.35f};
    // Set 30 right of and 15 above the base, like a stick being pushed.
    Element(engine, root, "StickKnob", {0.5f, 0}, {30, 215}, {90, 90}, go);
    go->AddComponent<Image>()->sprite = disc;
    Element(engine, root, "Score", {0.5f, 1}, {0, -110}, {480, 50}, go);
    auto* text = go->AddComponent<Text>();
    // The colour tag gives the text two colours within one element.
    text->text = "STAGE 12   <color=#ffd040>SCORE 048210</color>";
    text->fontSize = 28;
    text->alignment = TextAnchor::MiddleCenter;
}

// The humanoid roots.
std::vector<GameObject*> BuildStage(Engine& engine) {
    Part(engine, "Ground", nullptr, "Plane", {0, 0, 4}, {3, 1, 3}, MakeMaterial({0.45f, 0.5f, 0.42f, 1}));

    GameObject* cam = engine.CreateGameObject("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 9, -9});
    cam->transform().LookAt(Vector3{0, 0.8f, 4});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 55;
    camera->farClipPlane = 200;

    GameObject* sun = engine.CreateGameObject("Directional Light");
    sun->transform().set_rotation(Quaternion::Euler(50, -30, 0));
    sun->AddComponent<Light>()->intensity = 1.0f;

    GameObject* spot = engine.CreateGameObject("Spot Light");
    spot->transform().set_position({0, 7, 4});
    // Turned to face straight down from 7 units up, so the range of 15 reaches past the ground.
    spot->transform().set_rotation(Quaternion::Euler(90, 0, 0));
    auto* light = spot->AddComponent<Light>();
    light->type = static_cast<int>(LightType::Spot);
    light->color = {1, 0.85f, 0.6f, 1};
    light->intensity = 2;
    light->range = 15;
    light->spotAngle = 60;

    const Color colours[] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.85f, 1}};
    std::vector<GameObject*> people;
    for (int i = 0; i < 10; ++i) {
        // Two rows of five, at z = 2 and z = 5, centred on x = 0. Figure 7 stands at x = 0, z = 5.
        Vector3 at{(i % 5) * 1.6f - 3.2f, 0, (i / 5) * 3.0f + 2.0f};
        // The first figure takes the second colour, the other nine the first.
        people.push_back(Humanoid(engine, at, 180.0f, colours[i == 0 ? 1 : 0]));
    }
    BuildHud(engine);
    return people;
}

// The GL context and the stage, made on the first run and kept for the whole process: tearing down
// an engine that has both the UI and the renderer crashes in optimised builds (~UISystem looks up
// the renderer among systems already freed), so they are deliberately never destroyed.
struct Stage {
    // Null when no context could be opened; engine and renderer are then null too, so this must be
    // tested before using them.
    std::unique_ptr<render::GlContext> gl;
    std::unique_ptr<Engine> engine;
    // Not owned: it points at the renderer installed in the engine.
    Renderer* renderer = nullptr;
    std::vector<GameObject*> people;
    // Runs on across benchmark runs, so the figures go on turning from where they stopped.
    long long frame = 0;
};

Stage* OpenStage() {
    // The static's initialiser runs once. A failed open is kept as well, so later runs get the
    // same stage without a context and do not try again.
    static Stage* stage = [] {
        auto* s = new Stage;
        render::GlContextOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.hidden = true;
        o.resizable = false;
        o.vsync = false;
        // Opened before the engine and renderer are made, since GL calls need a current context.
        s->gl = render::GlContext::Open(o);
        if (!s->gl) return s;
        RenderSettings::Reset();
        EngineConfig config;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        s->engine = std::make_unique<Engine>(config);
        s->renderer = &render::Install(*s->engine);
        ui::Install(*s->engine);
        s->people = BuildStage(*s->engine);
        // Shader builds, mesh uploads and the font atlas happen in the first frames; keep them out.
        for (int i = 0; i < 5; ++i) s->engine->RunFrame(1.0f / 60.0f);
        // Drains the GPU work queued by these frames, which would otherwise be charged to the
        // first timed one.
        glFinish();
        return s;
    }();
    return stage;
}

void RenderStageFrames(benchmark::State& state) {
    Stage* stage = OpenStage();
    if (!stage->gl) {
        state.SkipWithError("no GL context");
        return;
    }
    Renderer& renderer = *stage->renderer;
    // The warm-up frames have already run, so a count of zero means that the renderer drew
    // nothing.
    if (!renderer.lastError().empty() || renderer.framesRendered() == 0) {
        state.SkipWithError(("renderer did not draw: " + renderer.lastError()).c_str());
        return;
    }
    Engine& engine = *stage->engine;
    long long drawnBefore = renderer.framesRendered();
    for (auto _ : state) {
        // Turning each figure keeps world matrices changing, as a live stage does.
        float t = static_cast<float>(stage->frame++) / 60.0f;
        // Yaw swings 40 degrees either side of 180. Adding the index, in radians, keeps the
        // figures out of step with one another.
        for (size_t i = 0; i < stage->people.size(); ++i)
            stage->people[i]->transform().set_rotation(
                Quaternion::Euler(0, 180.0f + 40.0f * std::sin(t + static_cast<float>(i)), 0));
        engine.RunFrame(1.0f / 60.0f);
        // The GPU queues work; wait for it so a frame's time includes its drawing.
        glFinish();
    }
    // A skipped frame would be cheap and raise the rate, so a count that does not match the
    // iterations fails the run.
    if (renderer.framesRendered() - drawnBefore != static_cast<long long>(state.iterations())) {
        state.SkipWithError("a frame was not drawn");
        return;
    }
    // kIsRate divides by the measured time: 500 frames in 2 s report 250.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Ten figures of fifteen parts and the ground make 151; the HUD's images are not
    // MeshRenderers.
    state.counters["renderers"] = static_cast<double>(engine.FindObjectsOfType<MeshRenderer>().size());
}
// Wall-clock time is used because time spent waiting on the GPU need not show up as CPU time.
BENCHMARK(RenderStageFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
