/*
 * Reads the saved choice once at start and destroys the object of the losing variant: "Default"
 * removes type 1, "New" removes type 0, other text keeps both.
 */
#include "player/GrabObjectController.h"

#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(GrabObjectController, r) {
    r.Field("gType", &GrabObjectController::gType);
    r.Field("Grab_Object", &GrabObjectController::Grab_Object);
}

void GrabObjectController::Start() {
    Grab_Object = PlayerPrefs::GetString("GrabObject");
    if ((Grab_Object == "Default" && gType == 1) || (Grab_Object == "New" && gType == 0)) Destroy(gameObject());
}

}  // namespace game
