// The settings panel on the shipped game scene, driven by taps: the switches' start states, the
// hand rules, the sound and vibration switches, opening and closing, the credits.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/ui/UI.h"
#include "settings/SettingsManager.h"
#include "settings/SoundManager.h"
#include "settings/ToggleController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;
using game::SettingsManager;
using game::ToggleController;

// Screen points (pixels from the bottom left, 540 x 960) of the panel's buttons.
constexpr float kSettingsX = 86, kSettingsY = 916;
// The four switches share one x and lie 80 pixels apart, from 630 down to 390, so a tap picks its
// switch by y alone.
constexpr float kTrackX = 400;
constexpr float kRightY = 630, kLeftY = 550, kSoundY = 470, kVibrationY = 390;
constexpr float kCloseX = 446, kCloseY = 726;
constexpr float kCreditsX = 270, kCreditsY = 280;
constexpr float kCloseCreditsX = 446, kCloseCreditsY = 824;

// Runs the shipped game from its Boot scene and gives access to the settings objects. The
// accessors look the manager up at each call, so they need the game scene to be loaded, which the
// constructor's frames see to.
struct SettingsScene {
    support::GameHarness h{support::ShippedAssets()};
    // `before` runs on the preferences after the first run wrote its flags, then the game relaunches.
    explicit SettingsScene(const std::function<void(PrefsStore&)>& before = {}) {
        h.LoadScene("Boot");
        h.Step(3);
        // An empty function tests false, so by default the first run simply goes on. Otherwise the
        // changes are stored first and the relaunch follows, because the switches take their start
        // states from the preferences; a change made after loading would come too late.
        if (before) {
            before(h.prefs());
            h.Relaunch();
            h.LoadScene("Boot");
            h.Step(3);
        }
    }
    SettingsManager* manager() { return h.engine().FindObjectOfType<SettingsManager>(); }
    GameObject* panel() { return manager()->SettingsPanel; }
    ToggleController* toggle(const char* name) {
        GameObject* row = h.engine().Find("/Canvas/SettingsManager/SettingsPanel/" + std::string(name));
        return row ? row->GetComponent<ToggleController>() : nullptr;
    }
    // The wait lets the opening animation finish. The panel grows from scale 0, so the button
    // points above fit only once it has reached full size.
    void Open() {
        h.Tap(kSettingsX, kSettingsY);
        h.StepSeconds(0.6);
    }
    int Pref(const char* key, int fallback) { return h.prefs().GetInt(key, fallback); }
};

TEST(SettingsPanel, TheFirstRunShowsRightHandSoundAndVibrationOn) {
    SettingsScene s;
    EXPECT_FALSE(s.panel()->activeSelf());
    EXPECT_FALSE(s.manager()->SettingsBackGround->activeSelf());
    s.Open();
    ASSERT_TRUE(s.panel()->activeInHierarchy());
    EXPECT_EQ(s.manager()->isSettings, 1);
    EXPECT_TRUE(s.h.log().Contains("RightHand1"));
    struct Row { const char* name; int on; };
    for (Row r : {Row{"RightHand", 1}, Row{"LeftHand", 0}, Row{"Sound", 1}, Row{"Vibration", 1}}) {
        SCOPED_TRACE(r.name);
        ToggleController* t = s.toggle(r.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->isActive, r.on);
        // The circle rests 35 units right of the centre when on and 35 left when off, and the
        // track colour changes with it: iniColor for on, targetColor for off.
        EXPECT_FLOAT_EQ(t->buttonCircle->transform().localPosition().x, r.on ? 35.0f : -35.0f);
        EXPECT_EQ(t->backGround->GetComponent<Image>()->color, r.on ? t->iniColor : t->targetColor);
    }
}

TEST(SettingsPanel, AHandGoesOffOnlyWhileTheOtherIsOn) {
    {
        SCOPED_TRACE("left on, then right off");
        SettingsScene s;
        s.Open();
        // The right hand is still on, so this tap gives both hands and BothHand becomes 1. That in
        // turn allows the right hand to be switched off next, which clears BothHand.
        s.h.Tap(kTrackX, kLeftY);
        EXPECT_EQ(s.Pref("isRightHand", 1), 1);
        EXPECT_EQ(s.Pref("isLeftHand", 0), 1);
        EXPECT_EQ(s.Pref("BothHand", 0), 1);
        s.h.Tap(kTrackX, kRightY);
        // The fallback is 1, so reading 0 proves that the key was written and not just missing.
        EXPECT_EQ(s.Pref("isRightHand", 1), 0);
        EXPECT_EQ(s.Pref("isLeftHand", 0), 1);
        EXPECT_EQ(s.Pref("BothHand", 0), 0);
    }
    {
        SCOPED_TRACE("the only hand off moves to the other");
        SettingsScene s;
        s.Open();
        s.h.Tap(kTrackX, kRightY);
        EXPECT_EQ(s.Pref("isRightHand", 1), 0);
        EXPECT_EQ(s.Pref("isLeftHand", 0), 1);
        EXPECT_EQ(s.Pref("BothHand", 0), 0);
        // The preferences are checked straight after the tap, but the circles take time to slide,
        // so their positions are read only after this wait. Both switches must have moved, though
        // only the right one was tapped.
        s.h.StepSeconds(0.3);
        EXPECT_EQ(s.toggle("RightHand")->isActive, 0);
        EXPECT_EQ(s.toggle("LeftHand")->isActive, 1);
        EXPECT_FLOAT_EQ(s.toggle("LeftHand")->buttonCircle->transform().localPosition().x, 35.0f);
        EXPECT_FLOAT_EQ(s.toggle("RightHand")->buttonCircle->transform().localPosition().x, -35.0f);
    }
    {
        SCOPED_TRACE("DoubleHand On1");
        // The stored "On1" turns the left hand on during the relaunch beside the right one.
        // BothHand is not written by this route, so the key must stay absent.
        SettingsScene s([](PrefsStore& p) { p.SetString("DoubleHand", "On1"); });
        EXPECT_EQ(s.Pref("isRightHand", 1), 1);
        EXPECT_EQ(s.Pref("isLeftHand", 0), 1);
        EXPECT_FALSE(s.h.prefs().HasKey("BothHand"));
        s.Open();
        EXPECT_EQ(s.toggle("LeftHand")->isActive, 1);
    }
}

TEST(SettingsPanel, TheSoundSwitchTellsTheSoundManagerAtOnce) {
    SettingsScene s([](PrefsStore& p) { p.SetString("isSound", "SoundOff"); });
    s.Open();
    EXPECT_EQ(s.toggle("Sound")->isActive, 0);
    s.h.Tap(kTrackX, kSoundY);
    EXPECT_EQ(s.h.prefs().GetString("isSound", ""), "SoundOn");
    auto* sound = s.h.engine().Find("SoundManager")->GetComponent<game::SoundManager>();
    // The manager keeps its own copy of the choice, so the switch has to update that as well as
    // the preference.
    EXPECT_EQ(sound->isSound, "SoundOn");
    // Called while the sound is on, so the next tap has to leave the source silent even after a
    // sound was asked for.
    sound->HitSound();
    s.h.Tap(kTrackX, kSoundY);
    EXPECT_EQ(s.h.prefs().GetString("isSound", ""), "SoundOff");
    EXPECT_FALSE(sound->audioSources[0]->isPlaying());
}

TEST(SettingsPanel, WithoutASoundManagerTheSoundSwitchStillStoresTheChoice) {
    support::GameHarness h;
    h.Add<SettingsManager>("SettingsManager");
    auto* t = h.Add<ToggleController>("Switch");
    // Type 2 is the sound switch. It is set before the first step so that the start reads the
    // sound preference; with nothing stored the switch begins on.
    t->toggleType = 2;
    h.Step();
    ASSERT_EQ(t->isActive, 1);
    t->ActiveToggle();
    EXPECT_EQ(h.prefs().GetString("isSound", ""), "SoundOff");
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "no sound manager"));
    t->ActiveToggle();
    EXPECT_EQ(h.prefs().GetString("isSound", ""), "SoundOn");
}

TEST(SettingsPanel, ReopeningWhileItClosesOpensFromNothingAndStaysOpen) {
    SettingsScene s;
    // The full size as the manager holds it, the scale to which each opening must return.
    const Vector3 full = s.manager()->iniScaSettingsPanel;
    s.Open();
    EXPECT_EQ(s.panel()->transform().localScale(), full);
    s.h.Tap(kCloseX, kCloseY);
    EXPECT_EQ(s.manager()->isSettings, 0);
    EXPECT_FALSE(s.manager()->SettingsBackGround->activeSelf());
    // Part way through the closing, which takes about half a second, so the panel is still active
    // and partly shrunk when the button is tapped again.
    s.h.StepSeconds(0.2);
    s.h.Tap(kSettingsX, kSettingsY);
    s.h.StepSeconds(0.02);
    EXPECT_LT(s.panel()->transform().localScale().x, 0.2f * full.x);  // opening again from scale 0
    // Long enough to pass the moment when the interrupted closing would have switched the panel
    // off; if it were still running, the panel would end inactive.
    s.h.StepSeconds(1.0);
    EXPECT_TRUE(s.panel()->activeSelf());
    EXPECT_EQ(s.panel()->transform().localScale(), full);

    s.h.Tap(kCloseX, kCloseY);
    // The panel is still active at 0.45 s and gone by 0.55 s: it is switched off at the end of its
    // shrinking, while the backdrop goes at once.
    s.h.StepSeconds(0.45);
    EXPECT_TRUE(s.panel()->activeSelf());
    s.h.StepSeconds(0.1);
    EXPECT_FALSE(s.panel()->activeSelf());
}

// In the shipped scene the creative mode writes the button after this (and so decides it).
TEST(SettingsPanel, TheSettingsFlagShowsOrHidesTheButtonAndCreditsOpenAndClose) {
    struct Case {
        const char* flag;
        bool before, after;
    };
    // "Off" and "On" start from the opposite state so that the change shows. "Maybe" starts hidden
    // and the empty text starts shown, and both must leave the button as it was.
    for (Case c : {Case{"Off", true, false}, Case{"On", false, true}, Case{"Maybe", false, false}, Case{"", true, true}}) {
        SCOPED_TRACE(c.flag);
        support::GameHarness h;
        h.prefs().SetString("Settings", c.flag);
        GameObject* button = h.Create("SettingsButton");
        button->SetActive(c.before);
        // The button is linked before the first step, when the manager's start reads the flag and
        // applies it.
        h.Add<SettingsManager>("SettingsManager")->settingButton = button;
        h.Step();
        EXPECT_EQ(button->activeSelf(), c.after);
    }
    SettingsScene s;
    GameObject* credits = s.manager()->creditPael;
    ASSERT_NE(credits, nullptr);
    EXPECT_FALSE(credits->activeSelf());
    s.Open();
    s.h.Tap(kCreditsX, kCreditsY);
    EXPECT_TRUE(credits->activeSelf());
    s.h.Tap(kCloseCreditsX, kCloseCreditsY);
    EXPECT_FALSE(credits->activeSelf());
}

// The open panel (its dimming backdrop first) is the top of the game's UI: nothing else that
// shows, the guidance hand included, is drawn after it.
TEST(SettingsPanel, NothingElseOfTheGameIsDrawnOverTheOpenPanel) {
    SettingsScene s;
    s.Open();
    UiDrawList list;
    UISystem::Of(s.h.engine()).BuildDrawList(list);
    const Transform* settings = &s.manager()->transform();
    // Climbs from the graphic through its parents, so it is true for the manager's own object and
    // for anything below it at any depth.
    auto inSettings = [settings](const UiDrawItem& item) {
        for (const Transform* t = &item.graphic->transform(); t; t = t->parent())
            if (t == settings) return true;
        return false;
    };
    // A graphic whose quads are all practically transparent covers nothing, so it may come after
    // the panel without failing the test.
    auto shows = [](const UiDrawItem& item) {
        for (const UiQuad& q : item.quads)
            if (q.color.a > 0.01f) return true;
        return false;
    };
    // The list's size stands for "not found". The loop stops at the first settings item, and the
    // ASSERT below catches a list that holds none.
    size_t first = list.items.size();
    for (size_t i = 0; i < list.items.size() && first == list.items.size(); ++i)
        if (list.items[i].graphic && inSettings(list.items[i])) first = i;
    ASSERT_LT(first, list.items.size());
    bool handSeen = false;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const UiDrawItem& item = list.items[i];
        if (!item.graphic || inSettings(item) || !shows(item)) continue;
        handSeen = handSeen || item.graphic->gameObject()->name() == "GuideHand";
        // Later items are drawn over earlier ones, so a visible item from elsewhere must have a
        // smaller index than the first settings item.
        EXPECT_LT(i, first) << item.graphic->gameObject()->name() << " is drawn over the settings panel";
    }
    // Guards against an empty pass: without a visible hand, the loop would have proved nothing
    // about it.
    EXPECT_TRUE(handSeen);  // the hand is drawn, under the panel
}

// All two hundred names of the shipped list show inside the credits panel, a defeated one in white.
TEST(SettingsPanel, EveryCreditedNameIsDrawnInsideTheCreditsPanel) {
    // Avery and Minnie are marked with 1 and 2, and the names of both must come out white.
    SettingsScene s([](PrefsStore& prefs) {
        prefs.SetInt("killAvery", 1);
        prefs.SetInt("killMinnie", 2);
    });
    s.Open();
    s.h.Tap(kCreditsX, kCreditsY);
    GameObject* credits = s.manager()->creditPael;
    ASSERT_TRUE(credits->activeInHierarchy());
    UiDrawList list;
    UISystem::Of(s.h.engine()).BuildDrawList(list);
    auto under = [credits](const UiDrawItem& item) {
        for (const Transform* t = &item.graphic->transform(); t; t = t->parent())
            if (t == &credits->transform()) return true;
        return false;
    };
    Rect panel;
    size_t glyphs = 0, white = 0, outside = 0;
    std::string firstOutside;
    for (const UiDrawItem& item : list.items) {
        if (!item.graphic || !under(item)) continue;
        // The credits object's own graphic gives the bounds, with corners 0 and 2 being opposite
        // ones. It has to come before its children in the list, since each glyph is compared with
        // the bounds as soon as it is met.
        if (item.graphic->gameObject() == credits) {
            panel = Rect(item.quads[0].corners[0].x, item.quads[0].corners[0].y,
                         item.quads[0].corners[2].x - item.quads[0].corners[0].x,
                         item.quads[0].corners[2].y - item.quads[0].corners[0].y);
            continue;
        }
        // Only the names are counted, so graphics that are not text and the texts of objects
        // called "Label" are passed over.
        if (!dynamic_cast<const Text*>(item.graphic) || item.graphic->gameObject()->name() == "Label") continue;
        for (const UiQuad& q : item.quads) {
            ++glyphs;
            white += q.color.r > 0.99f && q.color.g > 0.99f;
            bool in = true;
            for (const Vector2& p : q.corners)
                in = in && p.x >= panel.x && p.x <= panel.xMax() && p.y >= panel.y && p.y <= panel.yMax();
            // The count rises only for a glyph that is outside, and the name is kept for the first
            // of them alone, to be shown in the failure message.
            if (!in && outside++ == 0) firstOutside = item.graphic->gameObject()->name();
        }
    }
    EXPECT_EQ(outside, 0u) << "first in " << firstOutside;
    ASSERT_GT(panel.width, 0);
    EXPECT_TRUE(panel.x >= 0 && panel.xMax() <= 540 && panel.y >= 0 && panel.yMax() <= 960);
    size_t letters = 0;
    const std::string file = support::ReadText(support::SourceAssets() + "/american_names_200.csv");
    // Counting starts after the first line break, which skips the heading line. Blanks and line
    // ends have no quad and are left out, so the sum should equal the glyph count. The cast is
    // needed because isspace is undefined for negative char values.
    for (size_t at = file.find('\n') + 1; at < file.size(); ++at) letters += !std::isspace(static_cast<unsigned char>(file[at]));
    EXPECT_EQ(glyphs, letters);
    // 5 letters and 6 letters make 11 white glyphs, so no other name may be white.
    EXPECT_EQ(white, std::string("AveryMinnie").size());
}

}  // namespace
