/*
 * Runs the boot: writes the flags if isSegmented is not set, carries out a pending progress reset,
 * reports the app opening and loads the game scene. The flags and the reset come before the scene
 * load, so code in that scene, such as StageParamater, reads finished preferences. The values
 * travel through PlayerPrefs and not through this object's fields, of which only Segment and
 * StageChange are set here.
 */
#include "stage/UserSegment.h"

#include "platform/prefs/Prefs.h"
#include "services/AnalyticsManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(UserSegment, r) {
    r.Field("Segment", &UserSegment::Segment);
    r.Field("bundle", &UserSegment::bundle);
    r.Field("isSoftHand", &UserSegment::isSoftHand);
    r.Field("isKeeHpandAngle", &UserSegment::isKeeHpandAngle);
    r.Field("isLockOnEnemy", &UserSegment::isLockOnEnemy);
    r.Field("isSoundOn", &UserSegment::isSoundOn);
    r.Field("StageBundle", &UserSegment::StageBundle);
    r.Field("Gauge", &UserSegment::Gauge);
    r.Field("HandAdjust", &UserSegment::HandAdjust);
    r.Field("NameDisplay", &UserSegment::NameDisplay);
    r.Field("HandType", &UserSegment::HandType);
    r.Field("HandFollow", &UserSegment::HandFollow);
    r.Field("FlyDirection", &UserSegment::FlyDirection);
    r.Field("BGM", &UserSegment::BGM);
    r.Field("GrabObject", &UserSegment::GrabObject);
    r.Field("MoveEnemy", &UserSegment::MoveEnemy);
    r.Field("ChangeEnemyPosition", &UserSegment::ChangeEnemyPosition);
    r.Field("DispGuidance", &UserSegment::DispGuidance);
    r.Field("HitAccuracy", &UserSegment::HitAccuracy);
    r.Field("CameraUpDown", &UserSegment::CameraUpDown);
    r.Field("FlyText", &UserSegment::FlyText);
    r.Field("PlayerPosition", &UserSegment::PlayerPosition);
    r.Field("DoubleHand", &UserSegment::DoubleHand);
    r.Field("EnemyReaction", &UserSegment::EnemyReaction);
    r.Field("NewGrab", &UserSegment::NewGrab);
    r.Field("AngrySlap", &UserSegment::AngrySlap);
    r.Field("Settings", &UserSegment::Settings);
    r.Field("NewShape", &UserSegment::NewShape);
    r.Field("isVibration", &UserSegment::isVibration);
    r.Field("ReactionFast", &UserSegment::ReactionFast);
    r.Field("NewHandSlow", &UserSegment::NewHandSlow);
    r.Field("NewStage", &UserSegment::NewStage);
    r.Field("GrabMove", &UserSegment::GrabMove);
    r.Field("SlapFlat", &UserSegment::SlapFlat);
    r.Field("PlayerMoveFast", &UserSegment::PlayerMoveFast);
    r.Field("AddSE", &UserSegment::AddSE);
    r.Field("CharaShapeNew", &UserSegment::CharaShapeNew);
    r.Field("AmecomiText", &UserSegment::AmecomiText);
    r.Field("AngryMode", &UserSegment::AngryMode);
    r.Field("ClearDisplay", &UserSegment::ClearDisplay);
    r.Field("CharaAngle", &UserSegment::CharaAngle);
    r.Field("CharaHead", &UserSegment::CharaHead);
    r.Field("HitLowerLimit", &UserSegment::HitLowerLimit);
    r.Field("NewMove", &UserSegment::NewMove);
    r.Field("NewCharaShape", &UserSegment::NewCharaShape);
    r.Field("AutoMany", &UserSegment::AutoMany);
    r.Field("ManyLaughter", &UserSegment::ManyLaughter);
    r.Field("FirstLevelNoAds", &UserSegment::FirstLevelNoAds);
    r.Field("EnemyAttack", &UserSegment::EnemyAttack);
    r.Field("StageChange", &UserSegment::StageChange);
    r.Method("StartDatas", &UserSegment::StartDatas);
}

namespace {

// Rows 3 to 56 of the flag table, in the order they are written; "isSegmented" sits among them.
struct FlagRow {
    // The text field decides the type: a row with text is stored as a string and its number is
    // ignored, while nullptr stores the number. The isVibration row is thus saved as the integer
    // 1.
    const char* key;
    const char* text;  // nullptr: an integer flag
    int number;
};

// The isSegmented row is what stops the next launch from writing the table again. Without it each
// boot would overwrite the flags and draw a new StageChange. For the same reason, a value changed
// here reaches only players whose isSegmented is still 0.
constexpr FlagRow kFlagRows[] = {
    {"test1", "", 0},
    {"test2", "", 0},
    {"test3", "", 0},
    {"test4", "", 0},
    {"test5", "", 0},
    {"test6", "", 0},
    {"ManyLaughter", "On", 0},
    {"NewCharaShape", "On", 0},
    {"EnemyAttack", "On", 0},
    {"FirstLevelNoAds", "On", 0},
    {"AutoMany", "Off", 0},
    {"NewMove", "Off", 0},
    {"AngryMode", "Off", 0},
    {"CharaHead", "On", 0},
    {"CharaAngle", "Off", 0},
    {"ClearDisplay", "On", 0},
    {"DoubleHand", "Off", 0},
    {"DoubleHandNew", "Off", 0},
    {"HitLowerLimit", "Off", 0},
    {"AddSE", "On", 0},
    {"AmecomiText", "On", 0},
    {"GrabMove", "On", 0},
    {"PlayerMoveFast", "On", 0},
    {"SlapFlat", "Off", 0},
    {"Vibration", "On", 0},
    {"isVibration", nullptr, 1},
    {"Settings", "On", 0},
    {"ReactionFast", "On", 0},
    {"NewStage", "OnMix", 0},
    {"NewHandSlow", "On", 0},
    {"NewGrab", "Off", 0},
    {"AngrySlap", "On", 0},
    {"NewShape", "On", 0},
    {"PlayerPosition", "Vary", 0},
    {"EnemyReaction", "New", 0},
    {"FlyDirection", "On2", 0},
    {"FlyText", "On", 0},
    {"ChangeEnemyPosition", "On", 0},
    {"MoveEnemy", "On", 0},
    {"HitAccuracy", "New", 0},
    {"CameraUpDown", "On", 0},
    {"isSoftHand", "Soft", 0},
    {"isSound", "SoundOn", 0},
    {"isLockOnEnemy", "LockOn", 0},
    {"isSegmented", nullptr, 1},
    {"isHandAdjust", "HandAdjust", 0},
    {"isNameDisplay", "NameDisplay", 0},
    {"isGauge", "GaugeOff", 0},
    {"HandType", "Default", 0},
    {"isKeepHandAngle", "NotKeep", 0},
    {"DispGuidance", "Off", 0},
    {"isBGM", "Off", 0},
    {"HandFollow", "Default", 0},
    {"GrabObject", "New", 0},
};

// The two lists run in parallel and share one index: a draw of 1 stores "StageChangeOn" under
// test0 and "On" under StageChange. StageParamater compares the second text exactly, and "On" and
// "Gradient" turn its variants on.
constexpr const char* kStageChangeTest[] = {"StageChangeOff", "StageChangeOn", "StageChangeGradient"};
constexpr const char* kStageChange[] = {"Off", "On", "Gradient"};

}  // namespace

void UserSegment::Start() {
    StartDatas(0);
}

void UserSegment::StartDatas(int i) {
    // A missing key counts as 0, which is the first launch. The check also holds for a call with i
    // = 1, so the flags are rewritten only if isSegmented was set back to 0 beforehand.
    if (PlayerPrefs::GetInt("isSegmented", 0) == 0) WriteFirstLaunchFlags();

    // The reset happens once, because isReload is cleared along with the progress. Counting
    // restarts at stageLevel 0 and totalLevel 1.
    if (PlayerPrefs::GetInt("isReload", 0) == 1) {
        PlayerPrefs::SetInt("stageLevel", 0);
        PlayerPrefs::SetInt("totalLevel", 1);
        PlayerPrefs::SetInt("isReload", 0);
    }

    // Any other value ends here, with no event sent and no scene loaded.
    if (i != 0) return;
    Segment = PlayerPrefs::GetString("UserSegment", "");
    // Analytics is optional: the game scene is loaded whether or not the object is found.
    if (GameObject* go = Find("AnalyticsManager")) {
        if (auto* analytics = go->GetComponent<AnalyticsManager>()) analytics->AddOpen();
    } else {
        Log::Warning("UserSegment: no \"AnalyticsManager\" object; App_Open not sent");
    }
    SceneManager::LoadScene("HandPhysics");
}

void UserSegment::WriteFirstLaunchFlags() {
    // The draw must stay within the two name lists, so a new entry there needs a higher upper
    // bound here.
    int r = Random::Int(0, 2);
    // The field keeps the number drawn, while the preference of the same name holds the text.
    StageChange = r;
    PlayerPrefs::SetString("test0", kStageChangeTest[r]);
    PlayerPrefs::SetString("StageChange", kStageChange[r]);
    for (const FlagRow& row : kFlagRows) {
        if (row.text)
            PlayerPrefs::SetString(row.key, row.text);
        else
            PlayerPrefs::SetInt(row.key, row.number);
    }
}

}  // namespace game
