#pragma once
// One stage: one load of the game scene. Spawns the stored stage template, counts its enemies
// down, advances the level counters at the clear and reloads the scene; also the level-skip,
// reload and Continue buttons and the slow-motion modes.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UI.h"

namespace game {

class AnalyticsManager;
class FpsController;

class StageManager : public platform::Component {
public:
    static void Reflect(platform::Reflector<StageManager>& r);

    platform::TweenPtr timeScaleTween;
    int slowBuffer = 0;
    int enemyCount = 0;

private:
    int maxEnemyCount = 0;

public:
    std::vector<std::shared_ptr<platform::Prefab>> stages;
    int nowStage = 0;
    int isClear = 0;
    int clearBuffer = 0;
    int isTest = 0;
    int enemyNum = 0;
    platform::Ref<AnalyticsManager> analyticsManager;
    int hitBuffer = 0;
    std::string NewHandSlow;
    std::string NewStage;
    platform::Ref<FpsController> fpsController;
    std::string AmecomiText;
    std::string ClearDisplay;
    platform::Ref<platform::GameObject> ContinueButton;
    platform::Ref<platform::GameObject> ClearCanvas;
    platform::Ref<platform::GameObject> ClearDisplayCover;
    int isNext = 0;
    int randomPictureNum = 0;
    std::string AutoMany;
    std::string FirstLevelNoAds;
    platform::Ref<platform::Image> slowEffect;
    int attackSlowEffect = 0;
    int isGameOver = 0;
    std::string EnemyAttack;
    int isReload = 0;
    platform::Ref<platform::Transform> stageParent;

private:
    platform::Ref<platform::GameObject> currentStage;

public:
    std::string StageChange;
    int countBuffer = 0;

private:
    platform::Ref<platform::Text> enemyCountText;
    bool isStageRandom = false;

public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void InitStage();
    void CountDownEnemy();
    void GameOverScene();
    void NextScene();
    void ReloadScene();
    void NextButton();
    void BackButton();
    void ContinueButtoClick();
    platform::Routine RequestReview();

    // Slow motion: no path of the game starts it; scene bindings may.
    platform::Routine StartSlowMotion();
    platform::Routine StartSlowMotionNew();
    void ForceSlowMotion();
    void StopSlowMotion();

private:
    int CountActiveEnemies() const;
    void DrawPictureNum();
    void ShowCounter();
    int NextStageIndex() const;
    static void StepLevel(int by);
    std::string CurrentStageName() const;
    void LogShowAd() const;
    void FadeSlowEffect(float alpha);
    void KillTimeScaleTween();
    static void SetTime(float timeScale, float fixedDeltaTime);
};

}  // namespace game
