#pragma once
// The clear-screen photo, on the object named "TakePictureController": one render of the main
// camera, cut to a 7:11 portrait around a defeated enemy, shown on the clear screen with the
// caption that the last floating word handed over. Also shows the water overlay on a "water"
// stage.
#include <memory>
#include <string>

#include "platform/core/Core.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"

namespace game {

class StageManager;

class TakePictureController : public platform::Component {
public:
    platform::Ref<platform::Image> OutPutImage;
    platform::Ref<platform::Image> waterImage;
    platform::Ref<platform::Camera> mainCamera;
    std::shared_ptr<platform::RenderTexture> renderTexture;
    float aspectRatio = 0;
    platform::Ref<platform::GameObject> amecomiText;
    // The caption, handed over by the floating words; zero until one does.
    platform::Vector3 zahyo;
    platform::Color color{0, 0, 0, 0};
    std::string moji;
    platform::Quaternion rotation{0, 0, 0, 0};
    std::shared_ptr<platform::Prefab> prefab;
    platform::Ref<StageManager> stageManager;

    // The crop of a W x H capture around the projected point p (pixels from the bottom left).
    struct Crop {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static Crop CropAround(int W, int H, float aspectRatio, platform::Vector2 p);

    void Start() override;

    platform::Routine DelayedCapture(platform::Ref<platform::GameObject> targetObject);
    void TakePicture(platform::GameObject* targetObject);
    platform::Routine CaptureAndApply(platform::Ref<platform::GameObject> targetObject);
    void GeneratePrefab();

private:
    bool OnWaterStage() const;
    platform::Vector2 Projected(const platform::Ref<platform::GameObject>& target) const;
};

}  // namespace game
