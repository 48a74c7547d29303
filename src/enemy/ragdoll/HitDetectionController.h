#pragma once
// The hit sensor on every ragdoll part, added and wired by the ragdoll when it starts. The only
// place where the fist's contact becomes damage: it gates the contact, knocks the part away and
// runs the hit-stop reaction that costs the hit point (and, on the last one, kills).
#include <string>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class GageController;
class PlayerController;
class RagController;
class SoundManager;

class HitDetectionController : public platform::Component {
public:
    platform::Ref<RagController> rc;
    int isBody = 0;
    int isEnemy = 0;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<platform::GameObject> dummyPart;
    platform::Ref<platform::GameObject> bodyPart;
    platform::Ref<PlayerController> pc;
    platform::Ref<SoundManager> soundManager;
    std::string isGauge;
    platform::Ref<GageController> gc;
    std::string flyDirection;
    std::string FlyText;
    std::string EnemyReaction;
    int stageNum = 0;
    std::string AmecomiText;
    std::string ManyControl;
    std::string HitLowerLimit;
    int isAttaackPos = 0;
    int hitBuffer = 0;
    platform::Vector3 iniSca;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionStay(const platform::Collision& collision) override;
    void OnCollisionExit(const platform::Collision& collision) override;
    void OnTriggerStay(platform::Collider* other) override;

    // How far the part trails its dummy twin (offset included), read when asked rather than every step.
    platform::Vector3 reversePower() const;

    // The hit-stop and damage of one accepted punch; `forward` is already scaled by -10 or -15.
    platform::Routine HitReaction(platform::Ref<platform::GameObject> hand, platform::Vector3 hitPos,
                                  platform::Vector3 forward, int isDeadAction);
    // First transform at or below `parent` (inactive ones too, depth first) carrying `tag`.
    platform::Transform* FindChildWithTag(platform::Transform* parent, const std::string& tag);

private:
    void DropAccessory();
    void PulseHead();
    bool IsNamedLike(const platform::Ref<platform::Rigidbody>& part) const;
    float ParentScaleX() const;
    float ThrowFactor() const;
};

}  // namespace game
