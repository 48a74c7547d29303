/*
 * Drives the settings popup and stores what its switches choose. Start records the panel's
 * authored scale, then shrinks and hides the panel; OpenSettings scales it back to that size, and
 * CloseSettings scales it to zero and lets DisableSettings hide it at the end. The hand and
 * vibration operations write straight to the preferences and keep no copy here, so a reader sees a
 * change at its next read. Sound mostly goes through the SoundManager found in Start.
 */
#include "settings/SettingsManager.h"

#include "platform/prefs/Prefs.h"
#include "platform/ui/UI.h"
#include "settings/SoundManager.h"
#include "settings/ToggleController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(SettingsManager, r) {
    r.Field("SettingsPanel", &SettingsManager::SettingsPanel)
        .Field("SettingsBackGround", &SettingsManager::SettingsBackGround)
        .Field("iniScaSettingsPanel", &SettingsManager::iniScaSettingsPanel)
        .Field("CloseButton", &SettingsManager::CloseButton)
        .Field("isSettings", &SettingsManager::isSettings)
        .Field("soundManager", &SettingsManager::soundManager)
        .Field("creditPael", &SettingsManager::creditPael)
        .Field("settingButton", &SettingsManager::settingButton)
        .Field("Settings", &SettingsManager::Settings)
        .Field("toggleControllers", &SettingsManager::toggleControllers)
        .Field("DoubleHand", &SettingsManager::DoubleHand)
        .Method("OpenSettings", &SettingsManager::OpenSettings)
        .Method("CloseSettings", &SettingsManager::CloseSettings)
        .Method("DisableSettings", &SettingsManager::DisableSettings)
        .Method("OpenCredit", &SettingsManager::OpenCredit)
        .Method("CloseCredit", &SettingsManager::CloseCredit)
        .Method("ActiveRightHand", &SettingsManager::ActiveRightHand)
        .Method("DeactiveRightHand", &SettingsManager::DeactiveRightHand)
        .Method("ActiveLeftHand", &SettingsManager::ActiveLeftHand)
        .Method("DeactiveLeftHand", &SettingsManager::DeactiveLeftHand)
        .Method("ActivateVibration", &SettingsManager::ActivateVibration)
        .Method("DeactivateVibration", &SettingsManager::DeactivateVibration)
        .Method("AcitivateSound", &SettingsManager::AcitivateSound)
        .Method("DeactivateSound", &SettingsManager::DeactivateSound)
        .Method("ActivateSound", &SettingsManager::ActivateSound);
}

namespace {

constexpr float kPanelSeconds = 0.5f;
// These are positions in toggleControllers, so the list bound in the scene must keep this order.
constexpr int kRightHand = 0;
constexpr int kLeftHand = 1;

// With nothing stored the right hand is on and the left off. The Deactive methods and the
// analytics context read the keys with the same defaults, so a change here must be made there too.
bool RightHandOn() { return PlayerPrefs::GetInt("isRightHand", 1) == 1; }
bool LeftHandOn() { return PlayerPrefs::GetInt("isLeftHand", 0) == 1; }

}  // namespace

// ---------------------------------------------------------------- lifecycle

void SettingsManager::Start() {
    DoubleHand = PlayerPrefs::GetString("DoubleHand");
    // Only the exact value "On1" switches both hands on, and it does so at each Start, over
    // whatever the flags held before.
    if (DoubleHand == "On1") {
        PlayerPrefs::SetInt("isLeftHand", 1);
        PlayerPrefs::SetInt("isRightHand", 1);
    }
    Settings = PlayerPrefs::GetString("Settings");
    if (settingButton) {
        // Any other value leaves the button as the scene set it up.
        if (Settings == "Off") settingButton->SetActive(false);
        else if (Settings == "On") settingButton->SetActive(true);
    }
    GameObject* sound = Find("SoundManager");
    // Replaces any reference bound in the scene; without such an object it is null and the sound
    // switches that go through it do nothing.
    soundManager = sound ? sound->GetComponent<SoundManager>() : nullptr;
    if (SettingsBackGround) SettingsBackGround->SetActive(false);
    // Must be read before the scale is set to zero below, or OpenSettings would scale the panel to
    // nothing.
    if (SettingsPanel) iniScaSettingsPanel = SettingsPanel->transform().localScale();
    if (Button* close = CloseButton ? CloseButton->GetComponent<Button>() : nullptr)
        close->onClick.AddListener([self = Ref<SettingsManager>(this)] {
            if (self) self->CloseSettings();
        });
    if (SettingsPanel) {
        SettingsPanel->transform().set_localScale(Vector3::Zero());
        SettingsPanel->SetActive(false);
    }
    if (creditPael) creditPael->SetActive(false);
}

// ---------------------------------------------------------------- the panel

// A close still scaling down jumps to scale 0 without hiding the panel, so it opens from there.
void SettingsManager::OpenSettings() {
    // Without a panel nothing opens: the background and isSettings stay as they were.
    if (!SettingsPanel) return;
    Transform* panel = &SettingsPanel->transform();
    Tweens::Complete(panel);
    if (SettingsBackGround) SettingsBackGround->SetActive(true);
    SettingsPanel->SetActive(true);
    Tweens::Scale(panel, iniScaSettingsPanel, kPanelSeconds);
    isSettings = 1;
}

void SettingsManager::CloseSettings() {
    // Cleared as the close begins, so it already reads 0 during the half second in which the panel
    // is still shrinking.
    isSettings = 0;
    if (SettingsPanel) {
        Transform* panel = &SettingsPanel->transform();
        // An opening still under way is finished first, so that two tweens do not drive the same
        // scale.
        Tweens::Complete(panel);
        // Hiding waits for the end of the tween, or the shrinking would not be seen. The callback
        // checks its reference because the component may be gone by then.
        Tweens::Scale(panel, Vector3::Zero(), kPanelSeconds)->OnComplete([self = Ref<SettingsManager>(this)] {
            if (self) self->DisableSettings();
        });
    }
    if (SettingsBackGround) SettingsBackGround->SetActive(false);
}

void SettingsManager::DisableSettings() {
    if (SettingsPanel) SettingsPanel->SetActive(false);
}

void SettingsManager::OpenCredit() {
    if (creditPael) creditPael->SetActive(true);
}

void SettingsManager::CloseCredit() {
    if (creditPael) creditPael->SetActive(false);
}

// ---------------------------------------------------------------- hand rules

void SettingsManager::ActiveRightHand() {
    // BothHand is raised only when the other hand is already on: with left 1 and right 0, this
    // call ends with all three flags at 1.
    if (LeftHandOn()) PlayerPrefs::SetInt("BothHand", 1);
    PlayerPrefs::SetInt("isRightHand", 1);
}

void SettingsManager::ActiveLeftHand() {
    if (RightHandOn()) PlayerPrefs::SetInt("BothHand", 1);
    PlayerPrefs::SetInt("isLeftHand", 1);
}

// Switching off the only hand moves the setting to the other hand and slides its switch on.
void SettingsManager::DeactiveRightHand() {
    if (PlayerPrefs::GetInt("isLeftHand", 0) != 0) {
        PlayerPrefs::SetInt("isRightHand", 0);
        PlayerPrefs::SetInt("BothHand", 0);
        return;
    }
    // The other hand goes on before this one goes off, so the flags never show no hand at all.
    // From right 1 and left 0, ActiveLeftHand sets BothHand and left to 1; the next two writes
    // then clear right and BothHand, which is why they must follow it.
    ActiveLeftHand();
    PlayerPrefs::SetInt("isRightHand", 0);
    PlayerPrefs::SetInt("BothHand", 0);
    // The switch moves last, when the three flags already hold their final values.
    SlideOn(kLeftHand);
}

void SettingsManager::DeactiveLeftHand() {
    // The default of 1 counts a right hand that was never stored as on, so the left can be
    // switched off directly.
    if (PlayerPrefs::GetInt("isRightHand", 1) != 0) {
        PlayerPrefs::SetInt("isLeftHand", 0);
        PlayerPrefs::SetInt("BothHand", 0);
        return;
    }
    ActiveRightHand();
    PlayerPrefs::SetInt("isLeftHand", 0);
    PlayerPrefs::SetInt("BothHand", 0);
    SlideOn(kRightHand);
}

void SettingsManager::SlideOn(int toggleIndex) {
    // A list that is too short and an empty slot both end as null here; the cast also turns a
    // negative index into one that is out of range.
    ToggleController* toggle = static_cast<size_t>(toggleIndex) < toggleControllers.size()
                                   ? toggleControllers[static_cast<size_t>(toggleIndex)].get()
                                   : nullptr;
    if (!toggle) {
        Log::Warning("SettingsManager: no hand switch at toggleControllers[" + std::to_string(toggleIndex) +
                     "]; the setting changed without it");
        return;
    }
    toggle->ActiveToggle();
}

// ---------------------------------------------------------------- vibration and sound

void SettingsManager::ActivateVibration() { PlayerPrefs::SetInt("isVibration", 1); }

void SettingsManager::DeactivateVibration() { PlayerPrefs::SetInt("isVibration", 0); }

// Without a sound manager nothing happens, and the "isSound" key is not written here either.
void SettingsManager::AcitivateSound() {
    if (soundManager) soundManager->ActivateSound();
}

void SettingsManager::DeactivateSound() {
    if (soundManager) soundManager->DeactivateSound();
}

void SettingsManager::ActivateSound() { PlayerPrefs::SetString("isSound", "SoundOn"); }

}  // namespace game
