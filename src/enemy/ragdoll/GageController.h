#pragma once
// The damage gauge on "CircleCanvas": it would hover over the engaged enemy and fill with each
// AddDamage (which nothing in the game calls), decaying and hiding on its own. In the two dynamic
// modes with names shown it also pulls the engaged enemy's name label under itself.
#include <string>

#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class EnemyStrengthController;
class PlayerController;
class RagController;

class GageController : public platform::Component {
public:
    platform::Ref<PlayerController> playerController;
    platform::Ref<platform::GameObject> targetObject;
    float chaseSpeed = 0;
    platform::Ref<platform::Image> GageBG;
    platform::Vector3 iniScale;
    int isDisp = 0;
    std::string isGauge;
    platform::Ref<platform::Image> hpGage;
    int damageBuffer = 0;
    int dispOutBuffer = 0;
    platform::Color initColor;
    platform::Color addedColor;
    platform::Ref<platform::GameObject> target;
    platform::Ref<EnemyStrengthController> esc;
    std::string NameDisplay;
    int hitAddBuffer = 0;
    float targetGauge = 0;

    static void Reflect(platform::Reflector<GageController>& r);

    void Start() override;
    void FixedUpdate() override;

    // Raises the gauge's target by the damage (once per 10 steps); returns the new target, or 0.
    float AddDamage(float damage);

private:
    platform::Ref<platform::RectTransform> gageRect;
    platform::Ref<platform::Canvas> canvas;

    void AddDamageBound(float damage);
    bool DynamicMode() const { return isGauge == "DynamicGauge" || isGauge == "GaugeOff2"; }
    void FindPlayer();
    RagController* EngagedEnemy() const;
    void PullNameLabel(RagController& enemy);
    void Hide();
    void PlaceOver(RagController& enemy);
    void ChaseAndFill();
    void FaceCamera();
    void Housekeeping();
    float fill() const;
    void set_fill(float f);
};

}  // namespace game
