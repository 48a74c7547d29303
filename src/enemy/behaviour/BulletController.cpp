/*
 * Moves the bullet by a fixed step on each physics step until its life counter runs out or it
 * enters a collider tagged "Player", when the damage goes to PlayerController. Start overwrites
 * any speed and life set beforehand.
 */
#include "enemy/behaviour/BulletController.h"

#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
constexpr float kStep = 0.075f;  // per physics step: 3.75 units a second
constexpr int kLife = 400;
constexpr float kDamage = 10;
}  // namespace

RAGTAP_COMPONENT(BulletController, r) {
    r.Field("speed", &BulletController::speed).Field("damage", &BulletController::damage);
    r.Field("rb", &BulletController::rb).Field("ps", &BulletController::ps);
    r.Field("life", &BulletController::life).Field("iniLife", &BulletController::iniLife);
    r.Field("targetPos", &BulletController::targetPos);
}

void BulletController::Start() {
    rb = GetComponent<Rigidbody>();
    speed = kStep;
    life = iniLife = kLife;
}

void BulletController::FixedUpdate() {
    if (rb) rb->MovePosition(rb->position() + transform().forward() * speed);
    // At 400 steps of 0.075 the bullet is gone after about 30 units.
    if (--life == 0) Destroy(gameObject());
}

void BulletController::OnTriggerEnter(Collider* other) {
    // The destroying() test keeps a second contact from costing health again while the bullet is
    // being removed.
    if (!other || destroying() || !other->gameObject()->CompareTag("Player")) return;
    if (GameObject* player = gameObject()->engine().Find("Player"))
        if (auto* pc = player->GetComponent<PlayerController>()) pc->DamageAnim(kDamage);
    Destroy(gameObject());
}

}  // namespace game
