/*
 * Loads one stored string from the preferences when the component is enabled; the other fields are
 * only registered for reflection.
 */
#include "player/PlayerPositionController.h"

#include "platform/prefs/Prefs.h"
#include "stage/StageParamater.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(PlayerPositionController, r) {
    r.Field("positions", &PlayerPositionController::positions);
    r.Field("rotations", &PlayerPositionController::rotations);
    r.Field("index", &PlayerPositionController::index);
    r.Field("stageParamater", &PlayerPositionController::stageParamater);
    r.Field("chaserController", &PlayerPositionController::chaserController);
    r.Field("iniPos", &PlayerPositionController::iniPos);
    r.Field("buffer", &PlayerPositionController::buffer);
    r.Field("PlayerPosition", &PlayerPositionController::PlayerPosition);
}

// Being read here and not in Start, the value is refreshed when the component is switched off and
// on again.
void PlayerPositionController::OnEnable() { PlayerPosition = PlayerPrefs::GetString("PlayerPosition"); }

}  // namespace game
