/*
 * Turns calls from the game into named analytics events. An operation builds a parameter list,
 * partly from small factory functions that read the preferences, and hands it to Send for logging.
 * Awake keeps one instance alive across scenes, and Start logs the opening of the app. Besides
 * isInit, the state that decides whether an event goes out is attackBuffer: AttackEnemy sets it
 * and FixedUpdate counts it, so that a burst of hits does not send one event each.
 */
#include "services/AnalyticsManager.h"

#include <cstdint>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"

namespace game {

using namespace platform;

Ref<AnalyticsManager> AnalyticsManager::instance;

RAGTAP_COMPONENT(AnalyticsManager, r) {
    r.Field("isB", &AnalyticsManager::isB);
    r.Field("ssa", &AnalyticsManager::ssa);
    r.Field("isInit", &AnalyticsManager::isInit);
    r.Field("rot", &AnalyticsManager::rot);
    r.Field("isGimmick", &AnalyticsManager::isGimmick);
    r.Field("attackBuffer", &AnalyticsManager::attackBuffer);
    r.Method("AddOpen", &AnalyticsManager::AddOpen);
    r.Method("StageStart", &AnalyticsManager::StageStart);
    r.Method("StageClear", &AnalyticsManager::StageClear);
    r.Method("StageGameOver", &AnalyticsManager::StageGameOver);
    r.Method("WatchBanner", &AnalyticsManager::WatchBanner);
    r.Method("RevenueBanner", &AnalyticsManager::RevenueBanner);
    r.Method("StageRestart", &AnalyticsManager::StageRestart);
    r.Method("JustFail", &AnalyticsManager::JustFail);
    r.Method("WatchInste", &AnalyticsManager::WatchInste);
    r.Method("RevenueInste", &AnalyticsManager::RevenueInste);
    r.Method("SwipeQuickly", &AnalyticsManager::SwipeQuickly);
    r.Method("DispGuidance", &AnalyticsManager::DispGuidance);
    r.Method("GrabObject", &AnalyticsManager::GrabObject);
}

namespace {

using Params = std::vector<AnalyticsParam>;

// Length of the throttle window in physics steps: attackBuffer goes from 1 to 21 in 20 steps and
// is then reset to 0.
constexpr int kAttackThrottleSteps = 20;

// The context values, read afresh for every event.
AnalyticsParam S() { return {"Stage", PlayerPrefs::GetInt("totalLevel", 1)}; }
// The level just left: computed in 32 bits (wrapping, not overflowing) before widening.
AnalyticsParam SMinus1() {
    // With 5 stored the event carries 4; with nothing stored the default of 1 gives 0.
    const auto level = static_cast<uint32_t>(PlayerPrefs::GetInt("totalLevel", 1));
    return {"Stage", static_cast<int32_t>(level - 1u)};
}
AnalyticsParam N() { return {"Stage_Name", PlayerPrefs::GetString("stageName", "")}; }
AnalyticsParam V() { return {"Vibration", PlayerPrefs::GetInt("isVibration", 0) != 0 ? "On" : "Off"}; }
// Only the exact text "SoundOff" counts as off; a missing key or another value is reported as
// "On".
AnalyticsParam E() { return {"SE", PlayerPrefs::GetString("isSound", "SoundOn") == "SoundOff" ? "Off" : "On"}; }
// The order of the tests decides: BothHand wins over the two single flags, and right over left.
// With no keys stored the defaults give "Right"; with all three off the value is an empty string.
AnalyticsParam H() {
    const char* hand = "";
    if (PlayerPrefs::GetInt("BothHand", 0) == 1)
        hand = "Both";
    else if (PlayerPrefs::GetInt("isRightHand", 1) == 1)
        hand = "Right";
    else if (PlayerPrefs::GetInt("isLeftHand", 0) == 1)
        hand = "Left";
    return {"Hand_Direction", hand};
}
AnalyticsParam EN(const std::string& enemyName) { return {"Enemy_Name", enemyName}; }
AnalyticsParam EU(int enemyNum) { return {"Enemy_Num", enemyNum}; }

void Send(const std::string& event, const Params& params) { Analytics::Get().LogEvent(event, params); }

}  // namespace

void AnalyticsManager::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::Start() {
    // Keeps App_Open to one per instance; a non-zero isInit already present skips it.
    if (isInit == 0) {
        AddOpen();
        isInit = 1;
    }
}

void AnalyticsManager::FixedUpdate() {
    // Zero means no window is open, so the counter rests until AttackEnemy sets it to 1.
    if (attackBuffer >= 1) {
        ++attackBuffer;
        if (attackBuffer > kAttackThrottleSteps) attackBuffer = 0;
    }
}

void AnalyticsManager::AddOpen() {
    // Set before the event, so the property is in place when App_Open is logged.
    Analytics::Get().SetUserProperty("StageChange", PlayerPrefs::GetString("StageChange", ""));
    Send("App_Open", {S()});
}

void AnalyticsManager::StageStart() { Send("Stage_Start", {N(), S(), V(), E(), H()}); }

void AnalyticsManager::StageClear(float fps) {
    // This log line reads "StageLevel", while the event takes its stage from "totalLevel", so the
    // two numbers can differ.
    Log::Info(Format("{0}StageClear", PlayerPrefs::GetInt("StageLevel", 1)));
    Send("Stage_Clear", {N(), S(), V(), E(), H(), {"AvgFPS", static_cast<double>(fps)}});
}

void AnalyticsManager::BattleClear(const std::string& enemyName, int enemy_num) {
    Send("Battle_Clear", {N(), S(), V(), E(), H(), EN(enemyName), EU(enemy_num)});
}

void AnalyticsManager::AttackEnemy(const std::string& defeat, const std::string& enemyName, int enemy_num) {
    // The first hit opens the window and is sent. While it is open, hits with defeat "false" are
    // dropped, but any other value, such as "true", still goes out and does not restart the
    // window.
    if (attackBuffer == 0)
        attackBuffer = 1;
    else if (attackBuffer >= 1 && defeat == "false")
        return;
    Log::Info("AttackEnemy");
    Send("Attack", {S(), N(), {"Defeat", defeat}, EN(enemyName), EU(enemy_num), V(), E(), H()});
}

// Shares the event name "Stage_Fail" with JustFail; this one carries Enemy_Num and the hand, that
// one a Type.
void AnalyticsManager::StageGameOver(int enemy_num) {
    Log::Info("StageGameOver" + std::to_string(enemy_num));
    Send("Stage_Fail", {N(), EU(enemy_num), H(), S()});
}

void AnalyticsManager::EnemyAttack(const std::string& enemyName, int enemy_num) {
    Log::Info("EnemyAttack" + std::to_string(enemy_num));
    Send("Enemy_Attack", {S(), N(), EU(enemy_num), H(), EN(enemyName)});
}

void AnalyticsManager::WatchBanner(int i) {
    // Only 0 is reported; other values send nothing, unlike WatchInste, which sends them with
    // CanWatch "false".
    if (i != 0) return;
    Send("Watch_Banner", {S(), N(), {"CanWatch", "true"}});
}

// Expects revenue per thousand views, as StageBanner passes it (revenue times 1000), not the
// revenue of one view.
void AnalyticsManager::RevenueBanner(float ecpm) {
    Log::Info("RevenueBanner" + ToText(ecpm));
    Send("Revenue_Banner", {{"ecpm", static_cast<double>(ecpm)}, SMinus1(), N()});
}

void AnalyticsManager::BattleStart(const std::string& enemyName, int enemy_num) {
    Send("Battle_Start", {N(), S(), V(), E(), H(), EN(enemyName), EU(enemy_num)});
}

void AnalyticsManager::StageRestart() { Send("Stage_Restart", {N(), S()}); }

void AnalyticsManager::JustFail(int i) { Send("Stage_Fail", {S(), N(), {"Type", i != 0 ? "lose" : "fall"}}); }

void AnalyticsManager::WatchInste(int i) {
    if (i == 0) Log::Info("WatchInstePPPPP");
    Send("Watch_Inste", {SMinus1(), N(), {"CanWatch", i == 0 ? "true" : "false"}});
}

void AnalyticsManager::RevenueInste(float ecpm) {
    Log::Info("RevenueInste" + ToText(ecpm));
    Send("Revenue_Inste", {{"ecpm", static_cast<double>(ecpm)}, SMinus1(), N()});
}

void AnalyticsManager::TapCount(const std::string& in_battle, double x, double y, double xPos, double yPos,
                                double zPos, const std::string& enemyName, int enemy_num) {
    Send("Tap_Count", {S(), N(), {"in_battle", in_battle}, {"X_coordinate", x}, {"Y_coordinate", y},
                       {"X_ground_coordinate", xPos}, {"Y_ground_coordinate", yPos},
                       {"Z_ground_coordinate", zPos}, EN(enemyName), V(), E(), H(), EU(enemy_num)});
}

void AnalyticsManager::SwipeQuickly() { Send("Quick_Swipe", {S(), N()}); }

void AnalyticsManager::DispGuidance() { Send("Disp_Guidance", {S(), N()}); }

void AnalyticsManager::GrabObject(const std::string& objName) {
    Send("Grab_Object", {S(), N(), {"Object_Name", objName}});
}

}  // namespace game
