#pragma once
// Turns the distance between the dummy and the player into the dummy's fight flags: detection,
// walking at the player and the melee blow for melee enemies, aiming and firing for rifle ones.
#include "platform/core/Core.h"

namespace game {

class DummyController;
class FarFireManager;
class NearAttackManager;
class RagController;

class EnemyStateController : public platform::Component {
public:
    bool isFar = false;
    bool isNear = false;
    bool isDetected = false;
    int nearBuffer = 0;
    int farBuffer = 0;
    bool defending = false;
    bool attacking = false;
    bool moving = false;
    bool damaging = false;
    int damageBuffer = 0;
    int attackBuffer = 0;
    int defendBuffer = 0;
    int moveBuffer = 0;
    platform::Ref<platform::GameObject> player;
    platform::Ref<DummyController> dc;
    platform::Ref<RagController> rc;
    float detectDistanceThreshold = 0;
    float moveDistanceThreshold = 0;
    float attackDistanceThreshold = 0;
    platform::Ref<NearAttackManager> nam;
    platform::Ref<FarFireManager> ffm;

    void Start() override;
    void FixedUpdate() override;

private:
    void MeleeStep(float d);
    void RifleStep(float d);
};

}  // namespace game
