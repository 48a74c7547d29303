#pragma once
// The stage template's root: its key, and the layout variant of this level (enemy positions, sky,
// object set and floor), chosen from the level number and what is stored for the stage.
#include <string>

#include "platform/core/Core.h"

namespace game {

class PlayerLightController;
class SkyBoxController;
class StageManager;
class StageObjectController;
class TextureController;

class StageParamater : public platform::Component {
public:
    std::string stageName;
    platform::Ref<StageManager> stageManager;
    int index = 0;        // enemy position variant
    int playerIndex = 0;  // object-set and floor pattern (and sky on the second and third passes)
    int isDelighed = 0;
    platform::Ref<PlayerLightController> playerLightController;
    platform::Ref<SkyBoxController> skyBoxController;
    platform::Ref<StageObjectController> stageObjectController;
    platform::Ref<TextureController> textureController;
    std::string StageChange;

    void FixedUpdate() override;

    // Runs once per placed enemy while the template is spawned; the same outcome each time.
    void AwakePosition();

private:
    bool VariantsApply() const { return StageChange == "On" || StageChange == "Gradient"; }
    void ApplySky(int pattern);
    void ApplyObjectsAndFloor(int pattern);

    bool warnedNoStageManager_ = false;
    bool warnedNoPlayer_ = false;
};

}  // namespace game
