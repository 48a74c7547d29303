/*
 * Runs one stage from its creation to the scene reload that brings the next. Start builds the
 * saved stage and counts its enemies; CountDownEnemy lowers the count and, at zero, saves the next
 * stage and level and starts clearBuffer. FixedUpdate uses clearBuffer and isGameOver as step
 * counters and reloads the scene when one reaches its limit. Progress passes between loads through
 * PlayerPrefs, so it has to be written before the reload. isClear keeps a stage from being
 * finished twice, and the slow motion methods share timeScaleTween.
 */
#include "stage/StageManager.h"

#include <algorithm>
#include <limits>

#include "debug/FpsController.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "stage/AttackEnemySlectManager.h"
#include "stage/StageParamater.h"
#include "stage/TimeManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(StageManager, r) { StageManager::Reflect(r); }

void StageManager::Reflect(Reflector<StageManager>& r) {
    r.Field("slowBuffer", &StageManager::slowBuffer);
    r.Field("enemyCount", &StageManager::enemyCount);
    r.Field("stages", &StageManager::stages);
    r.Field("nowStage", &StageManager::nowStage);
    r.Field("isClear", &StageManager::isClear);
    r.Field("clearBuffer", &StageManager::clearBuffer);
    r.Field("isTest", &StageManager::isTest);
    r.Field("enemyNum", &StageManager::enemyNum);
    r.Field("analyticsManager", &StageManager::analyticsManager);
    r.Field("hitBuffer", &StageManager::hitBuffer);
    r.Field("NewHandSlow", &StageManager::NewHandSlow);
    r.Field("NewStage", &StageManager::NewStage);
    r.Field("fpsController", &StageManager::fpsController);
    r.Field("AmecomiText", &StageManager::AmecomiText);
    r.Field("ClearDisplay", &StageManager::ClearDisplay);
    r.Field("ContinueButton", &StageManager::ContinueButton);
    r.Field("ClearCanvas", &StageManager::ClearCanvas);
    r.Field("ClearDisplayCover", &StageManager::ClearDisplayCover);
    r.Field("isNext", &StageManager::isNext);
    r.Field("randomPictureNum", &StageManager::randomPictureNum);
    r.Field("AutoMany", &StageManager::AutoMany);
    r.Field("FirstLevelNoAds", &StageManager::FirstLevelNoAds);
    r.Field("slowEffect", &StageManager::slowEffect);
    r.Field("attackSlowEffect", &StageManager::attackSlowEffect);
    r.Field("isGameOver", &StageManager::isGameOver);
    r.Field("EnemyAttack", &StageManager::EnemyAttack);
    r.Field("isReload", &StageManager::isReload);
    r.Field("stageParent", &StageManager::stageParent);
    r.Field("StageChange", &StageManager::StageChange);
    r.Field("countBuffer", &StageManager::countBuffer);
    r.Field("enemyCountText", &StageManager::enemyCountText);
    r.Field("isStageRandom", &StageManager::isStageRandom);

    r.Method("InitStage", &StageManager::InitStage);
    r.Method("CountDownEnemy", &StageManager::CountDownEnemy);
    r.Method("GameOverScene", &StageManager::GameOverScene);
    r.Method("NextScene", &StageManager::NextScene);
    r.Method("ReloadScene", &StageManager::ReloadScene);
    r.Method("NextButton", &StageManager::NextButton);
    r.Method("BackButton", &StageManager::BackButton);
    r.Method("ContinueButtoClick", &StageManager::ContinueButtoClick);
    r.Method("ForceSlowMotion", &StageManager::ForceSlowMotion);
    r.Method("StopSlowMotion", &StageManager::StopSlowMotion);
}

namespace {

// The physics step, counted from the component's first, on which the enemies are counted again.
constexpr int kRecountStep = 10;
constexpr int kShowAdLogStep = 40;
constexpr int kReloadStep = 60;  // 59 physics steps after the clear or the defeat
constexpr float kAdAfterSeconds = 30.0f;
constexpr float kNormalStep = 0.02f;
constexpr float kSlowEffectAlpha = 0.3f;
constexpr float kSlowEffectFade = 0.025f;

// The scene must hold these objects; without one the step that needs it is skipped, with a warning.
template <class T> T* FindComponent(const char* objectName, const char* typeName) {
    GameObject* go = Find(objectName);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) Log::Warning(Format("StageManager: no {0} on a scene object \"{1}\"", typeName, objectName));
    return c;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void StageManager::Awake() { Application::set_targetFrameRate(60); }

// The stage must exist before the enemies are counted, because its copy brings them into the
// scene. With isTest set, no stage is built and the objects already in the scene are used.
void StageManager::Start() {
    if (isTest == 0) {
        int L = static_cast<int>(stages.size());
        int stored = PlayerPrefs::GetInt("stageLevel", 0);
        // An empty stage list also ends up here, since 0 >= 0 holds; InitStage then finds no
        // template and returns with a warning.
        if (stored < 0 || stored >= L) {
            // Only a value written from outside the game can get here; play the first stage.
            Log::Warning(Format("stageLevel {0} is not a stage (0 to {1}); starting stage 0", stored, L - 1));
            stored = 0;
        }
        nowStage = stored;
        InitStage();
    }

    analyticsManager = FindComponent<AnalyticsManager>("AnalyticsManager", "AnalyticsManager");
    // maxEnemyCount keeps this first count as the second number of the counter text, while
    // enemyCount goes down: three enemies show as 3/3, then 2/3.
    enemyCount = maxEnemyCount = CountActiveEnemies();
    ShowCounter();
    DrawPictureNum();
    if (analyticsManager) analyticsManager->StageStart();
    // Counts from 1 and goes up with each defeated enemy, so after two defeats a game over reports
    // 3.
    enemyNum = 1;

    if (EnemyAttack == "On") {
        auto* attack = FindComponent<AttackEnemySlectManager>("AttackManager", "AttackEnemySlectManager");
        if (attack) attack->GenAttackDummy();
    }
}

void StageManager::FixedUpdate() {
    ++countBuffer;
    // The equality makes this happen once. The fresh count replaces the one from Start, so enemies
    // switched on or off in the first steps are taken into account.
    if (countBuffer == kRecountStep) {
        enemyCount = CountActiveEnemies();
        DrawPictureNum();
    }

    // A cleared (or skipped) stage is already on its way to the next level: no failure, no reload.
    if (isGameOver != 0 && isClear == 0) {
        // Set again on each step so that a slow motion begun meanwhile cannot stretch the wait: 59
        // steps of 0.02 are about 1.2 seconds.
        SetTime(1.0f, kNormalStep);
        // The flag doubles as the step counter: GameOverScene sets it to 1, and it climbs from
        // there to kReloadStep.
        ++isGameOver;
        if (isGameOver == kReloadStep) {
            if (analyticsManager) analyticsManager->StageGameOver(enemyNum);
            SceneManager::LoadScene(SceneManager::activeSceneName());
        }
    }

    // 0 means no clear is pending; CountDownEnemy starts the count by writing 1.
    if (clearBuffer >= 1) {
        ++clearBuffer;
        if (clearBuffer == kShowAdLogStep) LogShowAd();
        if (clearBuffer == kReloadStep) {
            // Back to 0 before the load, which is asynchronous, so that steps taken while it runs
            // do not count up and request it again.
            clearBuffer = 0;
            NextScene();
        }
    }
}

// ---------------------------------------------------------------- operations

void StageManager::InitStage() {
    // The previous copy goes first, so a repeated call does not leave two stages under
    // stageParent.
    if (currentStage) Destroy(currentStage.get());
    if (nowStage < 0 || nowStage >= static_cast<int>(stages.size()) || !stages[static_cast<size_t>(nowStage)]) {
        Log::Warning(Format("StageManager: no stage template at {0}", nowStage));
        return;
    }
    GameObject* copy = gameObject()->engine().Instantiate(*stages[static_cast<size_t>(nowStage)], stageParent.get());
    currentStage = copy;
    // Switched on explicitly, so a template kept inactive still gives an active stage.
    if (copy) copy->SetActive(true);
}

void StageManager::CountDownEnemy() {
    --enemyCount;
    ShowCounter();
    // In a test scene the counter still goes down, but nothing is saved and the stage does not
    // end.
    if (isTest != 0) return;

    // isClear lets the first call at zero through and blocks later ones, which would otherwise
    // move the saved level on again.
    if (enemyCount <= 0 && isClear == 0) {
        if (analyticsManager) analyticsManager->StageClear(0.0f);
        // Saved at once, not when the delay ends, because Start of the reloaded scene reads these
        // values to choose its stage.
        PlayerPrefs::SetInt("stageLevel", NextStageIndex());
        StepLevel(+1);
        isClear = 1;
        clearBuffer = 1;
    }
    ++enemyNum;
}

void StageManager::GameOverScene() {
    // A second defeat must not set the counter back to 1, which would restart the wait.
    if (isGameOver == 0) isGameOver = 1;
}

// Loads the same scene again; what changes is the stored stage that Start builds from.
void StageManager::NextScene() { SceneManager::LoadSceneAsync(SceneManager::activeSceneName()); }

void StageManager::ReloadScene() {
    // The load is asynchronous, so further calls can arrive before the scene goes; the flag drops
    // them.
    if (isReload != 0) return;
    // Releasing unused resources and collecting garbage have nothing to do here: assets are
    // reference-counted and go with their last user.
    SceneManager::LoadSceneAsync(SceneManager::activeSceneName());
    isReload = 1;
}

// Skips the stage without a clear. The stage index wraps to 0 after the last one, and two
// placement indexes stored under the current stage's name move on as well.
void StageManager::NextButton() {
    if (isClear != 0) return;
    int L = static_cast<int>(stages.size());
    std::string K = CurrentStageName();

    int next = nowStage + 1;
    PlayerPrefs::SetInt("stageLevel", next >= L ? 0 : next);

    int position = PlayerPrefs::GetInt(K + "PositionIndex", 0) + 1;
    // Alternates between 0 and 1: a stored 1 becomes 2 and is written as 0. The player's index
    // below runs through 0, 1 and 2 in the same way.
    PlayerPrefs::SetInt(K + "PositionIndex", position == 2 ? 0 : position);
    int playerPosition = PlayerPrefs::GetInt(K + "PlayerPositionIndex", 0) + 1;
    if (playerPosition == 3) playerPosition = 0;
    PlayerPrefs::SetInt(K + "PlayerPositionIndex", playerPosition);
    Log::Info(std::to_string(playerPosition));

    StepLevel(+1);
    NextScene();
    // Blocks a second press, a clear and the game over reload while the scene is loading.
    isClear = 1;
}

void StageManager::BackButton() {
    if (isClear != 0) return;
    int L = static_cast<int>(stages.size());
    std::string K = CurrentStageName();

    int back = nowStage - 1;
    // Going back from stage 0 leads to the last one; with an empty list L - 1 is -1, and max turns
    // it into 0.
    PlayerPrefs::SetInt("stageLevel", back < 0 ? std::max(L - 1, 0) : back);

    int position = PlayerPrefs::GetInt(K + "PositionIndex", 0) - 1;
    // Going back stops at 0 and does not wrap round as NextButton does: 1 becomes 0, and 0 stays
    // 0.
    PlayerPrefs::SetInt(K + "PositionIndex", position == -1 ? 0 : position);
    int playerPosition = PlayerPrefs::GetInt(K + "PlayerPositionIndex", 0) - 1;
    PlayerPrefs::SetInt(K + "PlayerPositionIndex", playerPosition == -1 ? 0 : playerPosition);

    StepLevel(-1);
    NextScene();
    isClear = 1;
}

void StageManager::ContinueButtoClick() {
    // isNext lets one press through, so neither the ad nor the load is requested twice.
    if (ClearDisplay != "On" || isNext != 0) return;
    isNext = 1;
    LogShowAd();

    auto* timeManager = FindComponent<TimeManager>("TimeManager", "TimeManager");
    // Without a TimeManager the time counts as 0, which is under the limit, so no ad is shown.
    float elapsed = timeManager ? timeManager->elapsedTime : 0.0f;
    // The clear has already moved the stored level on, so 2 here means that level 1 was just
    // finished.
    bool firstLevelJustCleared = FirstLevelNoAds == "On" && PlayerPrefs::GetInt("totalLevel", 1) == 2;
    if (elapsed > kAdAfterSeconds && !firstLevelJustCleared) {
        if (auto* ads = FindComponent<AdsManager>("AdsManager", "AdsManager")) ads->ShowAd();
    }
    NextScene();
}

Routine StageManager::RequestReview() {
    StoreReview& review = StoreReview::Get();
    auto request = review.RequestReviewFlow();
    // The launch needs the info this first request returns, so the two run one after the other; a
    // failed request ends the routine quietly.
    co_await request;
    if (request->failed()) co_return;
    auto launch = review.LaunchReviewFlow(request->info());
    co_await launch;
}

// ---------------------------------------------------------------- slow motion

Routine StageManager::StartSlowMotion() {
    co_await WaitForSeconds{0.0f};
    Log::Info("Start Slow Motion");
    KillTimeScaleTween();
    slowBuffer = 1;
    // The physics step changes when the tween completes, so killing the tween earlier leaves the
    // step as it was.
    timeScaleTween = Tweens::TimeScale(0.1f, 0.0f)->OnComplete([] { Time::set_fixedDeltaTime(0.004f); });
}

Routine StageManager::StartSlowMotionNew() {
    co_await WaitForSeconds{0.0f};
    Log::Info("Start Strong and Quick Slow Motion");
    KillTimeScaleTween();
    slowBuffer = 1;
    SetTime(0.05f, 0.002f);
}

void StageManager::ForceSlowMotion() {
    Log::Info("Start Strong and Quick Slow Motion");
    // A tween still running would write its own time scale over the one set below.
    KillTimeScaleTween();
    FadeSlowEffect(kSlowEffectAlpha);
    SetTime(0.02f, 0.0008f);
    attackSlowEffect = 1;
}

// Undoes each of the slow motions above: time scale, physics step, flag and screen effect all
// return to normal, whichever was started.
void StageManager::StopSlowMotion() {
    attackSlowEffect = 0;
    Log::Info("Stop Slow Motion");
    KillTimeScaleTween();
    SetTime(1.0f, kNormalStep);
    FadeSlowEffect(0.0f);
    if (NewHandSlow == "On") hitBuffer = 0;
}

// ---------------------------------------------------------------- helpers

// Levels start at 1 and stay there going back; whatever the stored file holds, a step never
// leaves 1..INT_MAX.
void StageManager::StepLevel(int by) {
    // A stored value below 1 counts as 1 before the step is taken, so -5 stepped forward gives 2
    // and stepped back gives 1.
    const int level = std::max(PlayerPrefs::GetInt("totalLevel", 1), 1);
    int next = level;
    if (by > 0 && level < std::numeric_limits<int>::max()) next = level + 1;
    if (by < 0 && level > 1) next = level - 1;
    PlayerPrefs::SetInt("totalLevel", next);
}

int StageManager::CountActiveEnemies() const {
    return static_cast<int>(gameObject()->engine().FindGameObjectsWithTag("Enemy").size());
}

// The upper bound is included, hence the - 1: three enemies give 0, 1 or 2.
void StageManager::DrawPictureNum() { randomPictureNum = Random::Int(0, enemyCount - 1); }

void StageManager::ShowCounter() {
    if (enemyCountText) enemyCountText->set_text(Format("{0}/{1}", enemyCount, maxEnemyCount));
}

int StageManager::NextStageIndex() const {
    int L = static_cast<int>(stages.size());
    if (L <= 0) return 0;
    if (!isStageRandom) {
        int next = nowStage + 1;
        // In sequence the last stage leads back to the first: with five stages, index 4 gives 5,
        // which becomes 0.
        return next == L ? 0 : next;
    }
    int r = Random::Int(0, L - 2);
    if (r == nowStage) ++r;
    if (r == L) r = 0;
    return r;
}

std::string StageManager::CurrentStageName() const {
    // In a test scene InitStage has not run and currentStage is empty, so the parameters are
    // looked up in the scene. If there are none, the name is empty and the buttons use keys
    // without a prefix.
    StageParamater* parameters = currentStage ? currentStage->GetComponent<StageParamater>()
                                              : gameObject()->engine().FindObjectOfType<StageParamater>();
    return parameters ? parameters->stageName : std::string();
}

void StageManager::LogShowAd() const {
    Log::Info("ShowAd" + PlayerPrefs::GetString("stageName", "") + "  " +
              std::to_string(PlayerPrefs::GetInt("totalLevel", 1)));
}

void StageManager::FadeSlowEffect(float alpha) {
    Image* image = slowEffect.get();
    if (!image) return;
    // This tween is not kept in timeScaleTween, so KillTimeScaleTween does not stop the fade.
    Tweens::ToAlpha([image] { return image->color; }, [image](Color c) { image->color = c; }, alpha, kSlowEffectFade)
        ->SetTarget(image);
}

void StageManager::KillTimeScaleTween() {
    if (timeScaleTween) timeScaleTween->Kill();
    // Dropped after the kill so that the next call does not act on a finished tween.
    timeScaleTween.reset();
}

void StageManager::SetTime(float timeScale, float fixedDeltaTime) {
    Time::set_timeScale(timeScale);
    Time::set_fixedDeltaTime(fixedDeltaTime);
}

}  // namespace game
