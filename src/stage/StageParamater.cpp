/*
 * Chooses the layout variant of a level from totalLevel and the number of stages, and passes it to
 * the sky, object-set and floor controllers. The choice is kept in PlayerPrefs under keys that
 * begin with stageName, so a repeated call for the same level reads it back. Apart from that,
 * FixedUpdate passes the light flag on to the player.
 */
#include "stage/StageParamater.h"

#include "platform/prefs/Prefs.h"
#include "player/PlayerLightController.h"
#include "stage/SkyBoxController.h"
#include "stage/StageManager.h"
#include "stage/StageObjectController.h"
#include "stage/TextureController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(StageParamater, r) {
    r.Field("stageName", &StageParamater::stageName);
    r.Field("stageManager", &StageParamater::stageManager);
    r.Field("index", &StageParamater::index);
    r.Field("playerIndex", &StageParamater::playerIndex);
    r.Field("isDelighed", &StageParamater::isDelighed);
    r.Field("playerLightController", &StageParamater::playerLightController);
    r.Field("skyBoxController", &StageParamater::skyBoxController);
    r.Field("stageObjectController", &StageParamater::stageObjectController);
    r.Field("textureController", &StageParamater::textureController);
    r.Field("StageChange", &StageParamater::StageChange);
    r.Method("AwakePosition", &StageParamater::AwakePosition);
}

namespace {
// A random draw gives pattern 0, 1 or 2.
constexpr int kPatterns = 3;
}

// The step that finds the player's light only stores it; the flag is passed on from the next step.
// The search repeats each step until it succeeds, but the warning comes once.
void StageParamater::FixedUpdate() {
    if (playerLightController) {
        playerLightController->isDelighed = isDelighed;
        return;
    }
    GameObject* player = Find("Player");
    playerLightController = player ? player->GetComponent<PlayerLightController>() : nullptr;
    if (!playerLightController && !warnedNoPlayer_) {
        warnedNoPlayer_ = true;
        Log::Warning("StageParamater: no PlayerLightController on a scene object \"Player\"; the light keeps its setting");
    }
}

void StageParamater::AwakePosition() {
    GameObject* managerObject = Find("StageManager");
    stageManager = managerObject ? managerObject->GetComponent<StageManager>() : nullptr;
    StageChange = PlayerPrefs::GetString("StageChange");
    if (!stageManager) {
        if (!warnedNoStageManager_) {
            warnedNoStageManager_ = true;
            Log::Warning("StageParamater: no StageManager on a scene object \"StageManager\"; the stage plays variant 0");
        }
        index = playerIndex = 0;
        return;
    }

    const int T = PlayerPrefs::GetInt("totalLevel", 1);
    const int L = static_cast<int>(stageManager->stages.size());
    // Multiplied in 64 bits, so a large stage count cannot overflow.
    const long long threeL = 3LL * L;
    const std::string& K = stageName;

    // First pass: with 10 stages, levels 1 to 10 play variant 0 and set both stored indices back
    // to 0.
    if (T <= L) {
        PlayerPrefs::SetInt(K + "PositionIndex", 0);
        PlayerPrefs::SetInt(K + "PlayerPositionIndex", 0);
        StageChange = PlayerPrefs::GetString("StageChange");
        index = playerIndex = 0;
        if (VariantsApply()) {
            ApplySky(0);
            ApplyObjectsAndFloor(0);
        }
        return;
    }

    index = PlayerPrefs::GetInt(K + "PositionIndex", 0);
    playerIndex = PlayerPrefs::GetInt(K + "PlayerPositionIndex", 0);
    Log::Info(std::to_string(playerIndex) + "playerIndex");
    Log::Info("TT" + std::to_string(T) + std::to_string(L));
    // Both indices are loaded by now, so they take effect even when the sky, objects and floor do
    // not vary.
    if (!VariantsApply()) return;
    Log::Info("TTTTT" + std::to_string(T) + std::to_string(threeL));

    // With 10 stages, levels 11 to 30 use one stored pattern for sky, objects and floor alike.
    if (T <= threeL) {
        Log::Info("TTT" + std::to_string(T) + std::to_string(L));
        ApplySky(playerIndex);
        ApplyObjectsAndFloor(playerIndex);
        return;
    }

    Log::Info("TTTT" + std::to_string(T) + std::to_string(threeL));
    if (PlayerPrefs::GetInt("nowRandomLevel", 1) == T) {
        // Drawn already for this level (an earlier enemy, or a replay after a game over).
        ApplySky(PlayerPrefs::GetInt(K + "SkyIndex", 0));
        ApplyObjectsAndFloor(PlayerPrefs::GetInt(K + "PlayerPositionIndexz", 0));
        return;
    }
    // From level 31 in that example, sky and objects are drawn separately. Storing the level
    // number makes the next call read these draws back instead of drawing again.
    PlayerPrefs::SetInt("nowRandomLevel", T);
    const int sky = Random::Int(0, kPatterns - 1);
    PlayerPrefs::SetInt(K + "SkyIndex", sky);
    ApplySky(sky);
    playerIndex = Random::Int(0, kPatterns - 1);
    // This key is separate from PlayerPositionIndex, which the draw leaves as it was.
    PlayerPrefs::SetInt(K + "PlayerPositionIndexz", playerIndex);
    ApplyObjectsAndFloor(playerIndex);
}

void StageParamater::ApplySky(int pattern) {
    if (!skyBoxController) return;
    skyBoxController->currentPattern = pattern;
    skyBoxController->awakeParams();
}

// Either controller may be unset without holding up the other.
void StageParamater::ApplyObjectsAndFloor(int pattern) {
    if (stageObjectController) {
        stageObjectController->currentPattern = pattern;
        stageObjectController->awakeParams();
    }
    if (textureController) {
        textureController->currentPattern = pattern;
        textureController->awakeParams();
    }
}

}  // namespace game
