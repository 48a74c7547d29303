/*
 * Reads the stored flag once in Start and, if it matches, turns whichever of the two colliders
 * exist into triggers; a later change of the flag has no effect on an object already started.
 */
#include "props/NewMoveObjectControllerr.h"

#include "platform/prefs/PlayerPrefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(NewMoveObjectControllerr, r) {
    r.Field("mc", &NewMoveObjectControllerr::mc);
    r.Field("bc", &NewMoveObjectControllerr::bc);
    r.Field("NewMove", &NewMoveObjectControllerr::NewMove);
}

void NewMoveObjectControllerr::Start() {
    NewMove = PlayerPrefs::GetString("NewMove", "");
    if (NewMove != "On") return;
    mc = GetComponent<MeshCollider>();
    if (mc) {
        mc->convex = true;  // a trigger mesh collider must be convex
        mc->isTrigger = true;
    }
    bc = GetComponent<BoxCollider>();
    if (bc) bc->isTrigger = true;
}

}  // namespace game
