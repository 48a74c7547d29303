/*
 * Puts an enemy at the place its layout variant prescribes. Awake chooses the variant and places
 * the enemy for the first time; FixedUpdate repeats the placement on its first two steps, each
 * time freezing the ragdoll, and releases it on the third. The variant index, the ragdoll and the
 * step counter are shared between these calls, and Place may run only after HasPlace has returned
 * true.
 */
#include "stage/EnemyPositionController.h"

#include <exception>

#include "enemy/behaviour/MoveEnemy.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/prefs/Prefs.h"
#include "stage/StageParamater.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EnemyPositionController, r) {
    r.Field("positions", &EnemyPositionController::positions);
    r.Field("rotations", &EnemyPositionController::rotations);
    r.Field("index", &EnemyPositionController::index);
    r.Field("dummy", &EnemyPositionController::dummy);
    r.Field("ragController", &EnemyPositionController::ragController);
    r.Field("stageParamater", &EnemyPositionController::stageParamater);
    r.Field("buffer", &EnemyPositionController::buffer);
    r.Field("moveEnemy", &EnemyPositionController::moveEnemy);
    r.Field("Change_Enemy_Position", &EnemyPositionController::Change_Enemy_Position);
    r.Field("StageChange", &EnemyPositionController::StageChange);
}

void EnemyPositionController::Awake() {
    Change_Enemy_Position = PlayerPrefs::GetString("ChangeEnemyPosition");
    // Only the exact text "Off" disables placement; any other stored value lets it go ahead.
    if (Change_Enemy_Position == "Off") return;
    StageChange = PlayerPrefs::GetString("StageChange");
    if (StageChange == "On" || StageChange == "Gradient") ReadVariantIndex();
    if (HasPlace()) Place(true);
}

void EnemyPositionController::FixedUpdate() {
    if (Change_Enemy_Position == "Off" || !HasPlace()) return;
    // Takes the old value, so the first three steps see 0, 1 and 2. Later steps go on counting
    // without doing anything.
    const int b = buffer++;
    if (b == 0 || b == 1) Place(false);
    else if (b == 2 && ragController) ragController->ReleaseFreeze();
}

// The stage template's root (enemy root -> group -> stage root) knows the layout variant; any
// failure to reach it plays variant 0.
void EnemyPositionController::ReadVariantIndex() {
    index = 0;
    Transform* group = transform().parent();
    Transform* stageRoot = group ? group->parent() : nullptr;
    stageParamater = stageRoot ? stageRoot->gameObject()->GetComponent<StageParamater>() : nullptr;
    if (!stageParamater) return;
    try {
        // Has to run before index is read, so that the variant taken over is the one it leaves
        // there.
        stageParamater->AwakePosition();
        index = stageParamater->index;
    } catch (const std::exception& e) {
        Log::Warning(Format("EnemyPositionController: layout variant failed ({0}); using variant 0", e.what()));
        index = 0;
    }
}

bool EnemyPositionController::HasPlace() const {
    if (index < 0 || index >= static_cast<int>(positions.size())) return false;
    // A position within about 0.00001 of the origin means that no place was given, and the enemy
    // stays where it is. The exact origin therefore cannot serve as a place.
    return positions[static_cast<size_t>(index)].sqrMagnitude() >= 9.99999944e-11f;
}

void EnemyPositionController::Place(bool lookUpMovement) {
    const Vector3 pos = positions[static_cast<size_t>(index)];
    Quaternion rot = transform().rotation();
    // With three positions and two rotations, variant 2 falls back to rotation 0. An empty
    // rotation list keeps the present rotation without a warning.
    if (index < static_cast<int>(rotations.size())) {
        rot = rotations[static_cast<size_t>(index)];
    } else if (!rotations.empty()) {
        Log::Warning(Format("EnemyPositionController: no rotation {0} for {1}; using rotation 0", index, name()));
        rot = rotations.front();
    }
    transform().SetPositionAndRotation(pos, rot);
    ragController = GetComponent<RagController>();
    if (dummy) {
        Transform& d = dummy->transform();
        d.set_rotation(rot);
        // The dummy takes over only the height here and keeps its own x and z; the last line of
        // this method moves it fully when it has a MoveEnemy.
        d.set_position(Vector3(d.position().x, pos.y, d.position().z));
    }
    // Done after the move, so the ragdoll is held at its new place until FixedUpdate releases it.
    if (ragController) ragController->ForceFreeze();
    // Looked up only on the call from Awake; the placements in FixedUpdate reuse the result.
    if (lookUpMovement) moveEnemy = dummy ? dummy->GetComponent<MoveEnemy>() : nullptr;
    if (moveEnemy && dummy) dummy->transform().set_position(pos);
}

}  // namespace game
