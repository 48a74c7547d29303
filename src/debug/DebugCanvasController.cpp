/*
 * Opens a debug canvas once a secret sequence of numbers has been entered, and handles the buttons
 * on it. Numbers come from taps on a 3 by 3 screen grid or from PushDebugButton, and both end in
 * Match, which compares them with correctSequence one by one. Whether the canvas is open is kept
 * in PlayerPrefs as well as on screen, so Start() can restore it. Opening and closing share one
 * scale tween.
 */
#include "debug/DebugCanvasController.h"

#include <cmath>

#include "debug/DebugTestText.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"
#include "stage/UserSegment.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(DebugCanvasController, r) {
    r.Field("nowCode", &DebugCanvasController::nowCode);
    r.Field("preCode", &DebugCanvasController::preCode);
    r.Field("DebugCanvas", &DebugCanvasController::DebugCanvas);
    r.Field("iniScaCanvas", &DebugCanvasController::iniScaCanvas);
    r.Field("LevelChangers", &DebugCanvasController::LevelChangers);
    r.Field("debugTestTexts", &DebugCanvasController::debugTestTexts);
    r.Field("correctSequence", &DebugCanvasController::correctSequence);
    r.Field("inputSequence", &DebugCanvasController::inputSequence);

    r.Method("PushDebugButton", &DebugCanvasController::PushDebugButton);
    r.Method("CloseCanvas", &DebugCanvasController::CloseCanvas);
    r.Method("ActiavateLevelChanger", &DebugCanvasController::ActiavateLevelChanger);
    r.Method("ResetAppData", &DebugCanvasController::ResetAppData);
    r.Method("ShowMediationDebugger", &DebugCanvasController::ShowMediationDebugger);
    r.Method("ShowCreativeDebugger", &DebugCanvasController::ShowCreativeDebugger);
}

namespace {
constexpr float kTweenSeconds = 0.5f;
constexpr const char* kOpenKey = "DebugCanvasOpen";
constexpr const char* kLevelChangerKey = "LevelChanger";
}  // namespace

// ---------------------------------------------------------------- lifecycle

void DebugCanvasController::Awake() {
    // The code is a setting of the build (settings.json), not of the scene.
    correctSequence = ServiceHub::Of(gameObject()->engine()).settings().debugAccessCode;
    // Matching starts from nothing whenever the component awakes, whatever progress was stored
    // before.
    inputSequence.clear();
}

void DebugCanvasController::Start() {
    iniScaCanvas = Vector3(1, 1, 1);
    if (DebugCanvas) {
        bool open = PlayerPrefs::GetInt(kOpenKey, 0) == 1;
        // A closed canvas also gets scale zero, so that the first opening tween has something to
        // grow from.
        DebugCanvas->transform().set_localScale(open ? iniScaCanvas : Vector3::Zero());
        DebugCanvas->SetActive(open);
    } else {
        Log::Warning("DebugCanvasController: no DebugCanvas linked; the debug canvas cannot open");
    }
    if (LevelChangers)
        LevelChangers->SetActive(PlayerPrefs::GetInt(kLevelChangerKey, 0) == 1);
    else
        Log::Warning("DebugCanvasController: no LevelChangers linked; the level changers are skipped");
}

void DebugCanvasController::Update() {
    // Taps count on the press, so holding or dragging adds no further entries.
    if (!Input::GetMouseButtonDown(0)) return;
    Log::Info("Tapped");
    Vector3 p = Input::mousePosition();
    int region = GetTappedRegion(p.x, p.y);
    Log::Info(Format("Tapped Region: {0}", region));
    if (region != -1) ProcessInput(region);
}

// Sending the app away closes the canvas for the next stage start; what is on screen stays.
void DebugCanvasController::OnApplicationPause(bool paused) {
    if (paused) StoreClosed();
}

void DebugCanvasController::OnApplicationFocus(bool focused) {
    if (!focused) StoreClosed();
}

void DebugCanvasController::OnApplicationQuit() { StoreClosed(); }

// ---------------------------------------------------------------- the code

int DebugCanvasController::GetTappedRegion(float x, float y) const {
    // Whole-number division: a 540x960 screen has cells of 180x320. A tap at (500, 900) falls in
    // column 2, row 2 and gives (2 - 2) * 3 + 2 + 1 = 3. The row with the largest y holds 1 to 3,
    // the one with the smallest 7 to 9.
    const int cellW = Screen::width() / 3, cellH = Screen::height() / 3;
    if (cellW <= 0 || cellH <= 0) return -1;  // a screen under 3 pixels has no grid
    const int col = static_cast<int>(std::trunc(x / static_cast<float>(cellW)));
    const int row = static_cast<int>(std::trunc(y / static_cast<float>(cellH)));
    // Sides that do not divide by 3 leave a strip of one or two pixels outside the grid: at width
    // 1000 a cell is 333 wide, so x = 999 gives column 3 and no region.
    if (col < 0 || col > 2 || row < 0 || row > 2) return -1;
    return (2 - row) * 3 + col + 1;
}

void DebugCanvasController::ProcessInput(int region) {
    Log::Info(Format("Tapped: {0}", region));
    Match(region);
}

void DebugCanvasController::PushDebugButton(int i) {
    preCode = nowCode;
    nowCode = i;
    Log::Info(Format("PushDebugButton: {0}", i));
    Match(i);
    // Saved after Match, so finishing the code stores a count of 0.
    SaveInputSequence();
}

// Taps and code buttons share one progress; a wrong entry starts over, and counts as the first
// entry when it is the code's first value.
void DebugCanvasController::Match(int value) {
    // The number of entries matched so far is also the index of the next one expected. With a code
    // of 1, 2, 3, the entries 1, 2, 1 leave a progress of one, and 2, 3 then complete it. An empty
    // code matches nothing, so it cannot open the canvas.
    const size_t at = inputSequence.size();
    if (at < correctSequence.size() && value == correctSequence[at]) {
        inputSequence.push_back(value);
        if (inputSequence.size() == correctSequence.size()) {
            Log::Info("シーケンスが完全に一致しました");
            OpenCanvas();
            inputSequence.clear();
        }
        return;
    }
    inputSequence.clear();
    if (!correctSequence.empty() && value == correctSequence.front()) inputSequence.push_back(value);
}

void DebugCanvasController::SaveInputSequence() {
    // The count decides how many keys are valid. Keys left from a longer sequence stay stored, but
    // loading stops before them.
    PlayerPrefs::SetInt("InputSequenceCount", static_cast<int>(inputSequence.size()));
    for (size_t k = 0; k < inputSequence.size(); ++k)
        PlayerPrefs::SetInt("InputSequence_" + std::to_string(k), inputSequence[k]);
    PlayerPrefs::Save();
}

void DebugCanvasController::LoadInputSequence() {
    inputSequence.clear();
    const int count = PlayerPrefs::GetInt("InputSequenceCount", 0);
    for (int k = 0; k < count; ++k) inputSequence.push_back(PlayerPrefs::GetInt("InputSequence_" + std::to_string(k), 0));
}

// ---------------------------------------------------------------- open and close

void DebugCanvasController::OpenCanvas() {
    if (!DebugCanvas) {
        Log::Warning("DebugCanvasController: no DebugCanvas linked; nothing to open");
        return;
    }
    // Activated before the tween starts, so that the growth is visible.
    DebugCanvas->SetActive(true);
    StartScaleTween(iniScaCanvas);
    // Stored at once, while CloseCanvas stores its 0 when the tween completes.
    PlayerPrefs::SetInt(kOpenKey, 1);
    PlayerPrefs::Save();
}

void DebugCanvasController::CloseCanvas() {
    if (!DebugCanvas) {
        Log::Warning("DebugCanvasController: no DebugCanvas linked; nothing to close");
        return;
    }
    StartScaleTween(Vector3::Zero());
    Ref<GameObject> canvas = DebugCanvas;
    // The canvas stays active until it has shrunk. The callback tests its own Ref, as the object
    // may be gone by then.
    scaleTween->OnComplete([canvas] {
        if (canvas) canvas->SetActive(false);
        PlayerPrefs::SetInt(kOpenKey, 0);
        PlayerPrefs::Save();
    });
}

// One scale tween at a time: a close still running must not hide a canvas opened after it.
void DebugCanvasController::StartScaleTween(Vector3 to) {
    // StartScaleTween uses DebugCanvas without a test; both callers return early when it is not
    // linked.
    if (scaleTween) scaleTween->Kill();
    scaleTween = Tweens::Scale(&DebugCanvas->transform(), to, kTweenSeconds);
}

// Changes the stored switch alone and leaves the canvas and any running tween as they are.
void DebugCanvasController::StoreClosed() {
    PlayerPrefs::SetInt(kOpenKey, 0);
    PlayerPrefs::Save();
}

// ---------------------------------------------------------------- the buttons

void DebugCanvasController::ActiavateLevelChanger() {
    // The object and the store are both set from this one old value, so they agree afterwards even
    // if the object had been switched elsewhere.
    const int a = PlayerPrefs::GetInt(kLevelChangerKey, 0);
    if (LevelChangers)
        LevelChangers->SetActive(a != 1);
    else
        Log::Warning("DebugCanvasController: no LevelChangers linked; only the stored switch changes");
    PlayerPrefs::SetInt(kLevelChangerKey, a != 1 ? 1 : 0);
}

void DebugCanvasController::ResetAppData() {
    // Cleared before StartDatas(1) is called, so that the call already finds the flag at 0.
    PlayerPrefs::SetInt("isSegmented", 0);
    GameObject* ads = Find("AdsManager");
    UserSegment* segment = ads ? ads->GetComponent<UserSegment>() : nullptr;
    if (segment)
        segment->StartDatas(1);
    else
        Log::Warning("DebugCanvasController: no UserSegment on a scene object \"AdsManager\"; the flags are rewritten at the next start");
    // The text lines come after StartDatas, so they start from the rewritten data; empty entries
    // in the list are skipped.
    for (auto& line : debugTestTexts)
        if (line) line->StartDisp();
    PlayerPrefs::SetInt("isReload", 1);
}

void DebugCanvasController::ShowMediationDebugger() { AdMediation::Get().ShowMediationDebugger(); }

void DebugCanvasController::ShowCreativeDebugger() { AdMediation::Get().ShowCreativeDebugger(); }

}  // namespace game
