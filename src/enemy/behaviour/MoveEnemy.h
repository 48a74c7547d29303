#pragma once
// The dummy's own movement: patrol back and forth, flee to a random point, approach the player or
// wander; it starts the ragdoll's reaction when the player engages this enemy, and removes the
// dummy once the enemy is dead.
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class EnemyController;
class EnemyLinkController;
class PlayerController;
class RagController;

class MoveEnemy : public platform::Component {
public:
    int moveType = 0;
    int orikaesiBuffer = 0;
    platform::Ref<platform::Animator> animCon;
    int isOrikaesi = 0;
    platform::Ref<EnemyController> enemyCon;
    platform::Ref<PlayerController> playerCon;
    int movePhase = 0;
    float maxX = 0;
    float minX = 0;
    float maxZ = 0;
    float minZ = 0;
    platform::Vector3 targetPos;
    platform::Ref<platform::CharacterController> cc;
    int startBuffer = 0;
    std::string moveEnemy;
    std::shared_ptr<platform::AnimatorController> notMove;
    platform::Ref<RagController> rc;
    float speed = 1;
    int zombieBuffer = 0;
    int isNotLook = 0;
    int isAngry = 0;
    std::string EnemyAttack;
    platform::Ref<EnemyLinkController> elc;

    void Start() override;
    void FixedUpdate() override;

    // One patrol step: forward at 2.5 units a second (times speed), turning back every 130 steps.
    void MoveEnemyType0();

private:
    void Patrol();
    void Flee(float d);
    void Approach(float d);
    void Wander();

    bool PlayerEngagesThis() const;
    void ReactEngaged() const;
    void LookAtPlayer();
    void TurnAbout(float degrees);
    void SetBool(const char* name, bool value);
    platform::Transform* Root() const;

    bool warned_ = false;
};

}  // namespace game
