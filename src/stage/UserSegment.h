#pragma once
// First-launch segment flags, the pending progress reset and the hand-over to the game scene.
#include <string>

#include "platform/core/Core.h"

namespace game {

class UserSegment : public platform::Component {
public:
    std::string Segment;
    int bundle = 0;
    int isSoftHand = 0;
    int isKeeHpandAngle = 0;
    int isLockOnEnemy = 0;
    int isSoundOn = 0;
    int StageBundle = 0;
    int Gauge = 0;
    int HandAdjust = 0;
    int NameDisplay = 0;
    int HandType = 0;
    int HandFollow = 0;
    int FlyDirection = 0;
    int BGM = 0;
    int GrabObject = 0;
    int MoveEnemy = 0;
    int ChangeEnemyPosition = 0;
    int DispGuidance = 0;
    int HitAccuracy = 0;
    int CameraUpDown = 0;
    int FlyText = 0;
    int PlayerPosition = 0;
    int DoubleHand = 0;
    int EnemyReaction = 0;
    int NewGrab = 0;
    int AngrySlap = 0;
    int Settings = 0;
    int NewShape = 0;
    int isVibration = 0;
    int ReactionFast = 0;
    int NewHandSlow = 0;
    int NewStage = 0;
    int GrabMove = 0;
    int SlapFlat = 0;
    int PlayerMoveFast = 0;
    int AddSE = 0;
    int CharaShapeNew = 0;
    int AmecomiText = 0;
    int AngryMode = 0;
    int ClearDisplay = 0;
    int CharaAngle = 0;
    int CharaHead = 0;
    int HitLowerLimit = 0;
    int NewMove = 0;
    int NewCharaShape = 0;
    int AutoMany = 0;
    int ManyLaughter = 0;
    int FirstLevelNoAds = 0;
    int EnemyAttack = 0;
    int StageChange = 0;

    void Start() override;

    // i = 0: the boot (flags, pending reset, App_Open, game scene); i = 1: the debug reset's rewrite.
    void StartDatas(int i);

private:
    void WriteFirstLaunchFlags();
};

}  // namespace game
