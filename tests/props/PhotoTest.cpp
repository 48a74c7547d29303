// The clear-screen photo: the crop's size and origin, one capture with its caption, the faults it
// survives, and the water overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/render/Render.h"
#include "platform/ui/UI.h"
#include "props/TakePictureController.h"
#include "stage/StageManager.h"
#include "stage/StageParamater.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;
using game::TakePictureController;

constexpr float kPortrait = 0.6363636f;

TEST(PhotoCrop, A7To11PortraitTruncatedInSinglePrecision) {
    struct Case {
        int W, H, width, height;
    };
    // On 540 x 960, 540 / 0.6363636 = 848.57 is cut to 848, and 848 x 0.6363636 = 539.6 to 539,
    // which is why the crop is a pixel narrower than the screen. On 1920 x 1080 the height is the
    // limit: it stays 1080, and 687.27 becomes 687.
    for (Case c : {Case{540, 960, 539, 848}, Case{1080, 1920, 1079, 1697}, Case{1920, 1080, 687, 1080},
                   Case{720, 1280, 719, 1131}}) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
        const auto crop = TakePictureController::CropAround(c.W, c.H, kPortrait, Vector2(c.W / 2.0f, c.H / 2.0f));
        EXPECT_EQ(crop.width, c.width);
        EXPECT_EQ(crop.height, c.height);
    }
}

TEST(PhotoCrop, TheOriginCentresOnTheTargetAndStaysInsideTheCapture) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Vector2 p;
        int x, y;
    };
    // The crop here is 1079 x 1697, so x can only be 0 or 1 and y runs from 0 to 223. At the top,
    // 1900 - 848 = 1052 is pulled back to 223. The far off case needs its limits applied before
    // any conversion to int, which 3e30 would overflow. An infinite y gives 0, not the upper limit
    // of 223.
    const Case cases[] = {
        {"centre", {540, 960}, 1, 112},        // 540 - 539, 960 - 1697 div 2
        {"left edge", {10, 960}, 0, 112},
        {"right edge", {1075, 960}, 1, 112},   // 1080 - 1079
        {"top", {540, 1900}, 1, 223},          // 1920 - 1697
        {"below", {540, -5000}, 1, 0},
        {"far off", {3e30f, -3e30f}, 1, 0},
        {"on the camera plane", {nan, inf}, 0, 0},  // each counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto crop = TakePictureController::CropAround(1080, 1920, kPortrait, c.p);
        EXPECT_EQ(crop.x, c.x);
        EXPECT_EQ(crop.y, c.y);
    }
}

// A camera looking at a target, the photo's image and the controller, on a 540 x 960 screen.
struct PhotoScene {
    support::GameHarness h;
    GameObject* target = nullptr;
    Image* photo = nullptr;
    TakePictureController* camera = nullptr;
    explicit PhotoScene(support::HarnessOptions o = {}) : h(o) {
        GameObject* cam = h.Create("Main Camera");
        cam->set_tag("MainCamera");
        // A colour with three different channels, so that a pixel of the photo can be recognised
        // as this camera's view.
        cam->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.6f, 0.3f, 1);
        target = h.Create("Target");
        // Straight ahead of a camera left at the origin, so the target projects to the middle of
        // the screen.
        target->transform().set_position(Vector3(0, 0, 5));
        GameObject* canvas = h.Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* image = h.Create("Photo", &canvas->transform());
        photo = image->AddComponent<Image>();
        camera = h.Add<TakePictureController>("TakePictureController");
        camera->OutPutImage = photo;
        h.Step();
    }
    // Starts the capture coroutine and runs the two frames it is given to finish; on return the
    // sprite is either set or has been given up.
    void Capture() {
        camera->StartCoroutine(camera->DelayedCapture(target));
        h.Step(2);
    }
};

TEST(PhotoCapture, TheCropBecomesTheImagesSpriteWithTheHandedCaption) {
    PhotoScene s(support::ShippedAssets());
    s.camera->prefab = Assets::Load<Prefab>("ui/PhotoCaption.json");
    s.camera->moji = "Ow!";
    s.camera->color = Color(1, 0.85f, 0, 1);
    s.camera->zahyo = Vector3(100, 200, 0);
    s.Capture();
    ASSERT_NE(s.photo->sprite, nullptr);
    EXPECT_EQ(s.photo->sprite->texture()->width(), 539);
    EXPECT_EQ(s.photo->sprite->texture()->height(), 848);
    EXPECT_EQ(s.photo->sprite->pivot(), Vector2(0.5f, 0.5f));
    // The target has no renderer, so even this corner pixel shows the plain background colour.
    const Color seen = s.photo->sprite->texture()->GetPixel(10, 10);  // the camera's view
    EXPECT_NEAR(seen.g, 0.6f, 0.01f);
    EXPECT_NEAR(seen.b, 0.3f, 0.01f);
    EXPECT_EQ(s.camera->renderTexture, nullptr);

    // Asserted before GetChild(0), which needs the caption to be there; a second child would mean
    // a caption made twice.
    ASSERT_EQ(s.photo->transform().childCount(), 1);
    Transform* made = s.photo->transform().GetChild(0);
    // The handed position is scaled by 0.15: 100 becomes 15 and 200 becomes 30.
    EXPECT_EQ(made->localPosition(), Vector3(15, 30, 0));
    EXPECT_EQ(made->localScale(), Vector3(0.6f, 0.6f, 0.6f));
    auto* text = made->gameObject()->GetComponent<Text>();
    EXPECT_EQ(text->text, "Ow!");
    EXPECT_EQ(text->color, Color(1, 0.85f, 0, 1));
}

TEST(PhotoCapture, AGoneTargetIsCutFromTheCentreAndATinyScreenLeavesNoPhoto) {
    {
        PhotoScene s;
        s.camera->StartCoroutine(s.camera->DelayedCapture(s.target));
        // Destroyed between the coroutine's start and the frames that finish it, so the capture
        // has to cope with a target that disappears while it waits.
        s.h.engine().DestroyImmediate(s.target);
        s.h.Step(2);
        ASSERT_NE(s.photo->sprite, nullptr);
        EXPECT_TRUE(s.h.log().Contains(LogLevel::Warning, "target is gone"));
        // Centre of 540 x 960 less half the crop, in whole pixels: 270 - 269 = 1 and 480 - 424 =
        // 56.
        EXPECT_TRUE(s.h.log().Contains("photo 539 x 848 from (1, 56)"));
    }
    {
        support::HarnessOptions o;
        // One pixel times 0.6363636 is cut to a width of 0, so there is nothing to cut out and the
        // image keeps its null sprite.
        o.screenWidth = 1;
        o.screenHeight = 1;
        PhotoScene s(o);
        s.Capture();
        EXPECT_EQ(s.photo->sprite, nullptr);
        EXPECT_TRUE(s.h.log().Contains(LogLevel::Warning, "no photo to cut"));
    }
}

TEST(PhotoWater, TheOverlayShowsOnlyOnAStageNamedWater) {
    struct Case {
        const char* stageName;
        int nowStage;
        bool shown;
    };
    // The name must match in case too. With a single entry in stages, 1 and -1 are no valid index,
    // and the overlay must stay hidden there even though the spawned stage is named water.
    for (Case c : {Case{"water", 0, true}, Case{"Water", 0, false}, Case{"water", 1, false}, Case{"water", -1, false}}) {
        SCOPED_TRACE(std::string(c.stageName) + " at " + std::to_string(c.nowStage));
        support::GameHarness h;
        // Created without waking, so that isTest, stageParent and stages are in place before
        // Awaken runs the manager's start-up.
        GameObject* managerObject = h.engine().CreateGameObject("StageManager", nullptr, true);
        auto* stage = managerObject->AddComponent<game::StageManager>();
        stage->isTest = 1;
        GameObject* parent = h.Create("StageParent");
        stage->stageParent = &parent->transform();
        stage->stages.resize(1);
        h.engine().Awaken(managerObject);
        h.Create("Spawned", &parent->transform())->AddComponent<game::StageParamater>()->stageName = c.stageName;
        h.Step();
        // Set after the manager's own first step, which could otherwise overwrite it, and before
        // the picture controller exists, so that its first step sees the case's value.
        stage->nowStage = c.nowStage;
        GameObject* overlay = h.Create("WaterOverlay");
        auto* picture = h.Add<TakePictureController>("TakePictureController");
        picture->waterImage = overlay->AddComponent<Image>();
        h.Step();
        EXPECT_EQ(overlay->activeSelf(), c.shown);
    }
}

}  // namespace
