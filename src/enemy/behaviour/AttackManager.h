#pragma once
// The enemies' attacks around the player: three hearts from level 4 that a bound event can take
// one by one (the third is the game over), the virtual camera's follow offset eased between the
// normal and the attack view, and the attack effect.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Core.h"
#include "platform/ui/Image.h"

namespace game {

class AnalyticsManager;
class SoundManager;
class StageManager;

class AttackManager : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::AnimatorController>> attackAnims;
    std::shared_ptr<platform::Prefab> attackEffectPrefab;
    int attackCount = 0;
    platform::Ref<platform::Image> hart1;
    platform::Ref<platform::Image> hart2;
    platform::Ref<platform::Image> hart3;
    platform::Ref<platform::Image> hart1Outline;
    platform::Ref<platform::Image> hart2Outline;
    platform::Ref<platform::Image> hart3Outline;
    platform::Ref<platform::GameObject> effect;
    int fovBuffer = 0;
    platform::Ref<platform::VirtualCamera> vc;
    platform::FollowBody* framing = nullptr;  // vc's body, valid while vc is
    int attackHideBuffer = 0;
    int dire = 1;
    platform::Ref<AnalyticsManager> analyticsManager;
    platform::Ref<StageManager> stageManager;
    platform::Ref<SoundManager> soundManager;
    float originalX = 0;
    std::string EnemyAttack;

    void Start() override;
    void FixedUpdate() override;

    // Creates the attack effect under `parentObject` at the local offset `offPosision`.
    void GenerateEffect(platform::GameObject* parentObject, platform::Vector3 offPosision);
    void PlayEffect();
    void StopEffect();
    // One heart lost; the third starts the game over.
    void HitDamage();
    void HideHarts();

private:
    void FindVirtualCamera();
    void EaseFollowOffset();
    void GameOverCamera();
    void LoseHeart(platform::Image* heart, bool last);
    void HeartFall(platform::Image* outline);
    std::vector<platform::Image*> Hearts() const;
    std::vector<platform::Image*> Outlines() const;

    bool warnedCamera_ = false;
    bool warnedSound_ = false;
};

}  // namespace game
