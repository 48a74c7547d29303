// Creative mode: the stored switch, its toggle, and the reload and settings buttons it hides.
#include <string>

#include <gtest/gtest.h>

#include "debug/CreativeActivateController.h"
#include "debug/CreativeModeManager.h"
#include "platform/ui/UI.h"
#include "support/GameHarness.h"

namespace {

using game::CreativeActivateController;
using game::CreativeModeManager;
using platform::GameObject;
using support::GameHarness;

struct CreativeFixture {
    // A negative stored value leaves "isCreative" unwritten, which is the state of a first launch.
    // The switch has to be written before the components are added, since they take it up when the
    // frame at the end runs.
    explicit CreativeFixture(int stored = -1, bool withSettingsButton = true) {
        if (stored >= 0) h.prefs().SetInt("isCreative", stored);
        reload = h.Create("ReloadButton");
        settings = h.Create("SettingsButton");
        GameObject* arrow = h.Create("NextArrow");
        // The arrow's height of 42 is what the manager is expected to have in iniY after the first
        // frame.
        arrow->transform().set_localPosition({0, 42, 0});
        manager = h.Add<CreativeModeManager>("CreativeModeManager");
        manager->reloadButton = reload->AddComponent<platform::Button>();
        // Both button objects exist either way; without this link the manager has no reference
        // through which to hide the second one.
        if (withSettingsButton) manager->settingsButton = settings->AddComponent<platform::Button>();
        manager->nextArrow = arrow;
        GameObject* t = h.Create("CreativeToggle");
        toggle = t->AddComponent<platform::Toggle>();
        creative = t->AddComponent<CreativeActivateController>();
        h.Step();
    }
    bool shown() const { return reload->activeSelf() && settings->activeSelf(); }
    // Not the opposite of shown(): with one button active and the other not, both return false, so
    // a half-applied switch fails either check.
    bool hidden() const { return !reload->activeSelf() && !settings->activeSelf(); }

    // Declared first, so it is built before the constructor body uses it. The raw pointers below
    // refer to objects made through it.
    GameHarness h;
    GameObject* reload = nullptr;
    GameObject* settings = nullptr;
    CreativeModeManager* manager = nullptr;
    platform::Toggle* toggle = nullptr;
    CreativeActivateController* creative = nullptr;
};

TEST(CreativeMode, ToggleHidesAndShowsBothButtonsAndStoresTheSwitch) {
    CreativeFixture f;  // "isCreative" never written
    EXPECT_FALSE(f.toggle->isOn());
    EXPECT_TRUE(f.shown());
    EXPECT_FLOAT_EQ(f.manager->iniY, 42.0f);

    f.toggle->set_isOn(true);
    EXPECT_TRUE(f.hidden());
    // The fallback passed to GetInt differs from the expected value here and below, so a key that
    // was never written fails the check.
    EXPECT_EQ(f.h.prefs().GetInt("isCreative", 0), 1);
    f.toggle->set_isOn(false);
    EXPECT_TRUE(f.shown());
    EXPECT_EQ(f.h.prefs().GetInt("isCreative", 1), 0);

    // Starting from off, two switches go on and then off again, which leaves the buttons shown.
    f.creative->ToggleSwitch();
    f.creative->ToggleSwitch();
    EXPECT_FALSE(f.toggle->isOn());
    EXPECT_TRUE(f.shown());
    f.creative->SetToggleOn();
    EXPECT_TRUE(f.hidden());
}

TEST(CreativeMode, StoredSwitchAppliesAtTheNextStageStart) {
    CreativeFixture f(1);
    EXPECT_TRUE(f.toggle->isOn());
    EXPECT_TRUE(f.hidden());
}

TEST(CreativeMode, MissingButtonIsSkippedWithAWarning) {
    CreativeFixture f(1, false);
    // The button that is linked must still be hidden; the missing one does not stop the work.
    EXPECT_FALSE(f.reload->activeSelf());
    EXPECT_TRUE(f.h.log().Contains(platform::LogLevel::Warning, "settingsButton"));
}

TEST(CreativeMode, ShippedSceneHidesItsReloadAndSettingsButtons) {
    GameHarness h(support::ShippedAssets());
    // Both keys are set before the scene loads, so the components find them when they start.
    h.prefs().SetInt("isSegmented", 1);
    h.prefs().SetInt("isCreative", 1);
    h.LoadScene("Boot");
    h.Step(2);
    auto* manager = h.engine().Find("CreativeModeManager")->GetComponent<CreativeModeManager>();
    // Checked with ASSERT because the next lines go through the pointer. The names then show that
    // the scene links the right objects, not just some buttons.
    ASSERT_NE(manager->reloadButton.get(), nullptr);
    EXPECT_EQ(manager->reloadButton->gameObject()->name(), "ReloadButton");
    EXPECT_FALSE(manager->reloadButton->gameObject()->activeSelf());
    ASSERT_NE(manager->settingsButton.get(), nullptr);
    EXPECT_EQ(manager->settingsButton->gameObject()->name(), "SettingsButton");
    EXPECT_FALSE(manager->settingsButton->gameObject()->activeSelf());
    EXPECT_FALSE(h.log().Contains(platform::LogLevel::Warning, "CreativeModeManager"));
}

}  // namespace
