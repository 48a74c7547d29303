/*
 * Renders the main camera off screen, cuts a portrait piece around a target and puts it on a UI
 * image with a caption. TakePicture starts a coroutine that waits for the end of the frame, runs
 * the capture to its end and then adds the caption. The caption fields must be filled before that
 * last step, and Start must have set the camera and ratio before a capture. Start also decides
 * once whether the water overlay is shown.
 */
#include "props/TakePictureController.h"

#include <algorithm>
#include <cmath>

#include "stage/StageManager.h"
#include "stage/StageParamater.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(TakePictureController, r) {
    r.Field("OutPutImage", &TakePictureController::OutPutImage)
        .Field("waterImage", &TakePictureController::waterImage)
        .Field("mainCamera", &TakePictureController::mainCamera)
        .Field("aspectRatio", &TakePictureController::aspectRatio)
        .Field("amecomiText", &TakePictureController::amecomiText)
        .Field("zahyo", &TakePictureController::zahyo)
        .Field("color", &TakePictureController::color)
        .Field("moji", &TakePictureController::moji)
        .Field("rotation", &TakePictureController::rotation)
        .Field("prefab", &TakePictureController::prefab)
        .Field("stageManager", &TakePictureController::stageManager)
        .Method("TakePicture", &TakePictureController::TakePicture)
        .Method("GeneratePrefab", &TakePictureController::GeneratePrefab);
}

namespace {

constexpr float kPortrait = 0.6363636f;  // 7 : 11
constexpr float kCaptionPlace = 0.15f;
constexpr float kCaptionScale = 0.6f;

// Truncates toward zero; values far outside [lo, hi] are pinned first so the conversion is defined
// (the clamp that follows gives the same result).
int TruncPinned(float v, int lo, int hi) {
    // The margin of one keeps an overlarge value recognisable: with hi 1080, 3017 becomes 1081,
    // which the caller's own clamp brings back to 1080.
    const float pinned = std::clamp(v, static_cast<float>(lo) - 1.0f, static_cast<float>(hi) + 1.0f);
    return static_cast<int>(pinned);
}

int ClampOrigin(int v, int bound) {
    if (v < 0) return 0;
    return v > bound ? bound : v;
}

}  // namespace

// Fits the largest crop of the given ratio into the capture, then slides it inside the edges. For
// 1920 x 1080 at 7:11, the full-width height of about 3017 is cut to 1080 and the width becomes
// 687. A point at x 960 gives a left edge of 960 - 343 = 617; one at x 100 would give -243 and is
// moved to 0.
TakePictureController::Crop TakePictureController::CropAround(int W, int H, float ratio, Vector2 p) {
    Crop c;
    const float tall = static_cast<float>(W) / ratio;
    c.height = std::min(H, TruncPinned(tall, 0, H));
    // Derived from the height already limited and truncated, so the ratio holds on wide screens
    // too.
    c.width = TruncPinned(ratio * static_cast<float>(c.height), 0, W);
    // A point on the camera plane projects to no number: it counts as 0.
    const float px = std::isfinite(p.x) ? p.x : 0.0f;
    const float py = std::isfinite(p.y) ? p.y : 0.0f;
    // The upper bound W - c.width keeps the whole crop inside the capture, as the later ReadBlock
    // of that area needs.
    c.x = ClampOrigin(TruncPinned(px - static_cast<float>(c.width / 2), 0, W), W - c.width);
    c.y = ClampOrigin(TruncPinned(py - static_cast<float>(c.height / 2), 0, H), H - c.height);
    return c;
}

// ---------------------------------------------------------------- lifecycle

void TakePictureController::Start() {
    aspectRatio = kPortrait;
    mainCamera = Camera::main();
    // Hidden first, so the overlay stays off when no stage manager or water stage is found.
    if (waterImage) waterImage->gameObject()->SetActive(false);
    GameObject* stage = Find("StageManager");
    stageManager = stage ? stage->GetComponent<StageManager>() : nullptr;
    if (waterImage && OnWaterStage()) waterImage->gameObject()->SetActive(true);
}

// The spawned stage is the template at the stored index; a stored index outside the list has none.
bool TakePictureController::OnWaterStage() const {
    if (!stageManager) return false;
    // The index only has to be valid; the name compared below comes from the live stage under
    // stageParent, not from the template list.
    const int index = stageManager->nowStage;
    if (index < 0 || static_cast<size_t>(index) >= stageManager->stages.size()) return false;
    Transform* parent = stageManager->stageParent;
    StageParamater* stage = parent ? parent->gameObject()->GetComponentInChildren<StageParamater>() : nullptr;
    return stage && stage->stageName == "water";
}

// ---------------------------------------------------------------- the capture

Routine TakePictureController::DelayedCapture(Ref<GameObject> targetObject) {
    co_await WaitForEndOfFrame{};
    // Waiting for the capture to finish keeps this caption out of its own photo. An early exit of
    // the capture also resumes here.
    co_await StartCoroutine(CaptureAndApply(targetObject));
    GeneratePrefab();
}

void TakePictureController::TakePicture(GameObject* targetObject) {
    // Held as a Ref because the target may be destroyed before the end of the frame; Projected
    // tests it then.
    StartCoroutine(DelayedCapture(Ref<GameObject>(targetObject)));
}

Routine TakePictureController::CaptureAndApply(Ref<GameObject> targetObject) {
    Camera* camera = mainCamera;
    if (!camera || !OutPutImage) {
        Log::Warning("TakePictureController: no main camera or photo image; no photo taken");
        co_return;
    }
    const int W = Screen::width(), H = Screen::height();
    // The target is projected now, after the wait, so the crop follows its position at the moment
    // of the render.
    const Crop crop = CropAround(W, H, aspectRatio, Projected(targetObject));
    // A ratio still at 0 gives a width of 0 and ends here as well.
    if (crop.width < 1 || crop.height < 1) {
        Log::Warning(Format("TakePictureController: a {0} x {1} screen leaves no photo to cut; skipped", W, H));
        co_return;
    }

    renderTexture = std::make_shared<RenderTexture>(W, H, 16);
    // The order matters: the camera draws into the texture, the texture is made active, and
    // ReadPixels then reads from the active one. Camera and active target are both reset before
    // the texture is destroyed, so neither keeps pointing at it.
    camera->targetTexture = renderTexture;
    camera->Render();
    auto capture = std::make_shared<Texture2D>(W, H, TextureFormat::RGB24, false);
    RenderTexture::set_active(renderTexture.get());
    capture->ReadPixels(Rect(0, 0, static_cast<float>(W), static_cast<float>(H)), 0, 0);
    capture->Apply();
    camera->targetTexture = nullptr;
    RenderTexture::set_active(nullptr);
    renderTexture->Destroy();
    renderTexture = nullptr;

    auto photo = std::make_shared<Texture2D>(crop.width, crop.height);
    // The crop is copied into a texture of its own, which lets the full-screen capture be
    // destroyed below while the sprite keeps the photo.
    photo->WriteBlock(0, 0, crop.width, crop.height, capture->ReadBlock(crop.x, crop.y, crop.width, crop.height));
    photo->Apply();
    OutPutImage->sprite = Sprite::Create(
        photo, Rect(0, 0, static_cast<float>(crop.width), static_cast<float>(crop.height)), Vector2(0.5f, 0.5f));
    capture->Destroy();
    Log::Info(Format("TakePictureController: photo {0} x {1} from ({2}, {3})", crop.width, crop.height, crop.x, crop.y));
}

// A target gone before the end of the frame is photographed at the screen's centre.
Vector2 TakePictureController::Projected(const Ref<GameObject>& target) const {
    if (!target) {
        Log::Warning("TakePictureController: the photo's target is gone; the photo is cut from the screen's centre");
        return Vector2(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2);
    }
    // Needs a valid mainCamera, which CaptureAndApply checks before calling. The depth in p.z is
    // dropped.
    const Vector3 p = mainCamera->WorldToScreenPoint(target->transform().position());
    return Vector2(p.x, p.y);
}

// Places the caption under the photo from the handed-over values; without a prefab or photo image
// it does nothing.
void TakePictureController::GeneratePrefab() {
    if (!prefab || !OutPutImage) return;
    GameObject* caption = Engine::current().Instantiate(*prefab, zahyo, Quaternion::Identity());
    if (!caption) return;
    Transform& t = caption->transform();
    t.SetParent(&OutPutImage->transform(), false);
    // Its rectangle first takes the template's layout, so the placement below is the one that stays.
    if (auto* rect = caption->GetComponent<RectTransform>()) rect->Sync();
    t.set_rotation(rotation);
    t.set_localPosition(zahyo);
    // Pulls the caption towards the photo's origin: a zahyo of (100, 200, 0) ends at local (15,
    // 30, 0).
    t.set_localPosition(t.localPosition() * kCaptionPlace);
    // Multiplies the template's own scale, so a template scale of 2 becomes 1.2.
    t.set_localScale(t.localScale() * kCaptionScale);
    if (auto* text = caption->GetComponentInChildren<Text>()) {
        text->color = color;
        text->set_text(moji);
    }
}

}  // namespace game
