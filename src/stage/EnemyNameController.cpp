/*
 * Keeps a name label turned to the player and fades it by distance on each fixed step. Once the
 * ragdoll reports death, it adds one to the stored count for that name and deactivates the label's
 * object.
 */
#include "stage/EnemyNameController.h"

#include <algorithm>

#include "enemy/ragdoll/RagController.h"
#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EnemyNameController, r) {
    r.Field("player", &EnemyNameController::player);
    r.Field("enemyName", &EnemyNameController::enemyName);
    r.Field("minDistance", &EnemyNameController::minDistance);
    r.Field("maxDistance", &EnemyNameController::maxDistance);
    r.Field("rc", &EnemyNameController::rc);
    r.Field("speed", &EnemyNameController::speed);
    r.Field("isChase", &EnemyNameController::isChase);
    r.Field("targetObject", &EnemyNameController::targetObject);
    r.Field("isDead", &EnemyNameController::isDead);
}

void EnemyNameController::Start() {
    // Replaces whatever near distance was configured; maxDistance keeps its configured value.
    minDistance = 5.0f;
    player = Find("Player");
    // Gives the label its proper opacity before the first fixed step.
    Fade();
    speed = 1.0f;
}

void EnemyNameController::FixedUpdate() {
    if (player) {
        // Looking at the player shows the canvas's back; half a turn brings its text round.
        transform().LookAt(player->transform().position());
        transform().Rotate(Vector3(0, 180, 0));
    }
    Fade();
    if (rc && rc->isDead == 1) {
        // The flag keeps one death from being counted again if the label is reactivated.
        if (isDead == 0) CountDefeat();
        gameObject()->SetActive(false);
    }
}

// Opaque up close, faint (0.4) from the far distance on.
void EnemyNameController::Fade() {
    if (!player || !enemyName) return;
    const float d = Vector3::Distance(transform().position(), player->transform().position());
    const float span = maxDistance - minDistance;
    // With distances 5 and 10, a player 7.5 away gives t = 0.5 and an alpha of 0.7. Equal
    // distances would divide by zero, so they switch sharply at minDistance instead.
    const float t = span != 0 ? std::clamp(1.0f - (d - minDistance) / span, 0.0f, 1.0f) : (d <= minDistance ? 1.0f : 0.0f);
    enemyName->color.a = 0.4f + 0.6f * t;
}

void EnemyNameController::CountDefeat() {
    const std::string name = enemyName ? enemyName->text : std::string();
    // A name without a tally starts from 0. CreditController reads the same key to colour its
    // list.
    const int count = PlayerPrefs::GetInt("kill" + name, 0) + 1;
    PlayerPrefs::SetInt("kill" + name, count);
    Log::Info(Format("kill{0}: {1}", name, count));
    isDead = 1;
}

}  // namespace game
