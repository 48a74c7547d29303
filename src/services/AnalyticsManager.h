#pragma once
// The game's only route to the analytics service: one operation per kind of event. Context
// (level, settings, hand side) is read from the preferences at each call.
#include <string>

#include "platform/core/Core.h"

namespace game {

class AnalyticsManager : public platform::Component {
public:
    int isB = 0;
    float ssa = 0.5f;
    int isInit = 0;
    double rot = 0;
    int isGimmick = 0;
    int attackBuffer = 0;
    static platform::Ref<AnalyticsManager> instance;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void AddOpen();
    void StageStart();
    void StageClear(float fps);
    void BattleClear(const std::string& enemyName, int enemy_num);
    void AttackEnemy(const std::string& defeat, const std::string& enemyName, int enemy_num);
    void StageGameOver(int enemy_num);
    void EnemyAttack(const std::string& enemyName, int enemy_num);
    void WatchBanner(int i);
    void RevenueBanner(float ecpm);
    void BattleStart(const std::string& enemyName, int enemy_num);
    void StageRestart();
    void JustFail(int i);
    void WatchInste(int i);
    void RevenueInste(float ecpm);
    void TapCount(const std::string& in_battle, double x, double y, double xPos, double yPos, double zPos,
                  const std::string& enemyName, int enemy_num);
    void SwipeQuickly();
    void DispGuidance();
    void GrabObject(const std::string& objName);
};

}  // namespace game
