/*
 * Runs a two-state switch whose meaning depends on toggleType. Start reads the stored state and
 * draws it without animation; ActiveToggle flips isActive, starts the slide and then passes the
 * change to the settings manager through TurnedOn or TurnedOff. Start must come before the first
 * tap because it finds that manager. Without one, a tap on the hand and vibration switches changes
 * only their look, while the sound switch still stores its choice.
 */
#include "settings/ToggleController.h"

#include "platform/prefs/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UI.h"
#include "settings/SettingsManager.h"
#include "settings/SoundManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ToggleController, r) {
    r.Field("backGround", &ToggleController::backGround)
        .Field("buttonCircle", &ToggleController::buttonCircle)
        .Field("targetColor", &ToggleController::targetColor)
        .Field("iniColor", &ToggleController::iniColor)
        .Field("isActive", &ToggleController::isActive)
        .Field("toggleType", &ToggleController::toggleType)
        .Field("activePos", &ToggleController::activePos)
        .Field("sm", &ToggleController::sm)
        .Method("ActiveToggle", &ToggleController::ActiveToggle);
}

namespace {

constexpr float kSlideSeconds = 0.2f;
// These values are compared with the reflected integer toggleType, so renumbering them changes
// what an already configured switch controls.
enum Type { kRightHand = 0, kLeftHand = 1, kSound = 2, kVibration = 3 };

}  // namespace

void ToggleController::Start() {
    GameObject* manager = Find("SettingsManager");
    sm = manager ? manager->GetComponent<SettingsManager>() : nullptr;
    switch (toggleType) {
        case kRightHand:
            isActive = PlayerPrefs::GetInt("isRightHand", 1);
            Log::Info("RightHand" + std::to_string(isActive));
            break;
        case kLeftHand: isActive = PlayerPrefs::GetInt("isLeftHand", 0); break;
        // Anything but "SoundOff" counts as on, the same rule SoundManager applies when it decides
        // whether it is muted.
        case kSound: isActive = PlayerPrefs::GetString("isSound") == "SoundOff" ? 0 : 1; break;
        case kVibration: isActive = PlayerPrefs::GetInt("isVibration", 0); break;
        // An unknown type keeps the isActive value it already had.
        default: break;
    }
    // Only exactly 1 is on. A stored 2 would be drawn as off, and the next tap would make it 1.
    if (isActive == 1) Show(iniColor, activePos, 0);
    else Show(targetColor, offPos(), 0);
}

void ToggleController::ActiveToggle() {
    if (isActive == 1) {
        isActive = 0;
        Show(targetColor, offPos(), kSlideSeconds);
        TurnedOff();
    } else {
        isActive = 1;
        Show(iniColor, activePos, kSlideSeconds);
        TurnedOn();
    }
}

// No duration: at once, without a tween.
void ToggleController::Show(Color track, Vector3 knob, float seconds) {
    // Track and knob are handled separately, so a missing one does not keep the other from
    // updating.
    Image* image = backGround ? backGround->GetComponent<Image>() : nullptr;
    Transform* circle = buttonCircle ? &buttonCircle->transform() : nullptr;
    if (seconds <= 0) {
        if (image) image->color = track;
        if (circle) circle->set_localPosition(knob);
        return;
    }
    if (image) Tweens::ColorTo(image, track, seconds);
    if (circle) Tweens::LocalMove(circle, knob, seconds);
}

void ToggleController::TurnedOff() {
    // Has to stand before the plain null test, which would otherwise drop the sound choice when
    // there is no settings manager. It also guarantees that soundManager is set when the kSound
    // case below uses it.
    if (toggleType == kSound && !(sm && sm->soundManager)) return WriteSoundWithoutManager("SoundOff");
    if (!sm) return;
    switch (toggleType) {
        case kRightHand: sm->DeactiveRightHand(); break;
        case kLeftHand: sm->DeactiveLeftHand(); break;
        case kSound: sm->soundManager->DeactivateSound(); break;
        case kVibration: sm->DeactivateVibration(); break;
        default: break;
    }
}

void ToggleController::TurnedOn() {
    if (toggleType == kSound && !(sm && sm->soundManager)) return WriteSoundWithoutManager("SoundOn");
    if (!sm) return;
    switch (toggleType) {
        case kRightHand:
            sm->ActiveRightHand();
            Log::Info("RightHand" + std::to_string(PlayerPrefs::GetInt("isRightHand", 1)));
            break;
        case kLeftHand: sm->ActiveLeftHand(); break;
        case kSound: sm->soundManager->ActivateSound(); break;
        case kVibration: sm->ActivateVibration(); break;
        default: break;
    }
}

void ToggleController::WriteSoundWithoutManager(const char* value) {
    Log::Warning(std::string("ToggleController on \"") + gameObject()->name() +
                 "\": no sound manager to switch; \"isSound\" is written " + value + " for the next stage");
    // Changes only the stored value; a SoundManager picks it up when its Start next runs.
    PlayerPrefs::SetString("isSound", value);
}

}  // namespace game
