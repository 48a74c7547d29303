#pragma once
// A rifle enemy's bullet: flies straight along its forward for 400 physics steps and costs the
// player 10 health when it enters the player.
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class BulletController : public platform::Component {
public:
    float speed = 0;
    int damage = 0;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<platform::Component> ps;
    int life = 0;
    int iniLife = 0;
    platform::Vector3 targetPos;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider* other) override;
};

}  // namespace game
