// Floating words on the shipped templates (their text and colour tables, the bubble's flip and
// tilt, the screen fit, the photo caption, their life on real time) and the enemy's voices.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enemy/behaviour/EnemyVoiceController.h"
#include "enemy/behaviour/FlyTextController.h"
#include "enemy/behaviour/FlyTextGenerator.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"
#include "props/TakePictureController.h"
#include "support/GameHarness.h"
#include "support/ToneClip.h"

namespace {

using namespace platform;
using game::FlyTextController;
using game::FlyTextGenerator;

// A camera at the origin looking along +z, a screen canvas and the generator with the shipped
// word templates; 540 x 960.
struct WordScene {
    // The first member, because the later objects are created through it.
    support::GameHarness h{support::ShippedAssets()};
    FlyTextGenerator* generator = nullptr;
    game::TakePictureController* photo = nullptr;
    explicit WordScene(const char* amecomi) {
        // Both settings are stored before any component exists, so they are in place whenever a
        // component reads them.
        h.prefs().SetString("AmecomiText", amecomi);
        h.prefs().SetString("ClearDisplay", "On");
        GameObject* cam = h.Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->AddComponent<Camera>();
        GameObject* canvas = h.Create("Canvas");
        canvas->AddComponent<Canvas>();
        photo = h.Add<game::TakePictureController>("TakePictureController");
        generator = h.Add<FlyTextGenerator>("FlyTextGenerator");
        generator->prefab = Assets::Load<Prefab>("ui/FlyText.json");
        generator->prefab2 = Assets::Load<Prefab>("ui/FlyTextComic.json");
        generator->parentObject = canvas;
        // Gives the new components their first frame before a test asks for a word.
        h.Step();
    }
    // A world point straight ahead that projects to screen point (x, y).
    Vector3 Ahead(float x, float y) const { return Camera::main()->ScreenToWorldPoint(Vector3(x, y, 5)); }
    // The controller may sit on a child of the made object, so the search covers the children too.
    FlyTextController* Word(GameObject* made) const { return made->GetComponentInChildren<FlyTextController>(); }
};

TEST(FlyText, PlainWordsAreDrawnFromTheirTableAndComicWordsByNumber) {
    {
        WordScene s("Off");
        std::set<std::string> seen;
        // Thirty words make it very likely that each of the three turns up. Comparing whole sets
        // also fails on a word from outside the table.
        for (int i = 0; i < 30; ++i) {
            GameObject* made = s.generator->GenerateText(s.Ahead(270, 480), nullptr);
            ASSERT_NE(made, nullptr);
            // The word's text is read only after a frame has passed since it was made.
            s.h.Step();
            seen.insert(s.Word(made)->text->text);
        }
        EXPECT_EQ(seen, (std::set<std::string>{"Nice Slap!", "Wow!", "Exellent!"}));
    }
    struct Case {
        int deadNum;
        const char* word;
    };
    // Numbers 7 to 12 have their own words, with 7 and 8 sharing one; 3 stands for a number
    // outside that range and gives "Pow!".
    for (Case c : {Case{7, "Ow!"}, Case{8, "Ow!"}, Case{9, "Ugh!"}, Case{10, "Agh!"}, Case{11, "Gah!"},
                   Case{12, "Ouch!"}, Case{3, "Pow!"}}) {
        SCOPED_TRACE(c.deadNum);
        WordScene s("On");
        // Set before the word is made, since the number decides which word is chosen.
        s.generator->deadNum = c.deadNum;
        GameObject* made = s.generator->GenerateText(s.Ahead(270, 480), nullptr);
        s.h.StepPhysics(2);
        FlyTextController* word = s.Word(made);
        EXPECT_EQ(word->text->text, c.word);
        EXPECT_EQ(word->text->color.r, FlyTextController::WordColor(word->randomColor).r);
        EXPECT_GE(s.h.log().Count("deadNum:" + std::to_string(c.deadNum)), 2);
    }
}

TEST(FlyText, TheBubbleMirrorsAndTiltsTowardsTheScreensCentre) {
    struct Case {
        float x, y;
        Vector3 scale;
        float tilt, placedX;  // kept 200 pixels from the sides
    };
    // The screen's centre is (270, 480). Left of it the bubble is mirrored in x and tilts by +20,
    // right of it by -20; below it the bubble is also mirrored in y. Keeping 200 pixels from the
    // sides of a 540 wide screen allows x from 200 to 340, so 150 becomes 200 and 400 becomes 340.
    for (Case c : {Case{150, 300, {-1, -1, 1}, 20, 200}, Case{400, 700, {1, 1, 1}, -20, 340},
                   Case{150, 700, {-1, 1, 1}, 20, 200}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        WordScene s("On");
        GameObject* made = s.generator->GenerateText(s.Ahead(c.x, c.y), nullptr);
        ASSERT_NE(made, nullptr);
        GameObject* bubble = s.h.engine().Find("Canvas/FlyTextComic/BG");
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->transform().localScale(), c.scale);
        float z = made->transform().localEulerAngles().z;
        // Euler angles can come back as 0 to 360, so a tilt of -20 may read 340; subtracting 360
        // makes it comparable.
        if (z > 180) z -= 360;
        EXPECT_NEAR(z, c.tilt, 1e-3f);
        EXPECT_NEAR(made->transform().position().x, c.placedX, 1e-3f);
    }
}

TEST(FlyText, AWordFitsOnScreenHandsItsCaptionOverAndLivesOnRealTime) {
    WordScene s("Off");
    // At a tenth of normal speed, 1.6 real seconds are only 0.16 s of game time. A word gone by
    // then must be counting real time.
    s.h.engine().set_timeScale(0.1f);
    // Above the screen's top and left of its centre (anchored to the canvas centre: y 840, x -70).
    GameObject* made = s.generator->GenerateText(s.Ahead(150, 1300), nullptr);
    s.h.Step();
    FlyTextController* word = s.Word(made);
    auto* rect = made->GetComponent<RectTransform>();
    // This leaves 120 less the word's height: a word 100 high may travel 20.
    EXPECT_NEAR(word->moveDistance, 960 - rect->size().y - 840, 1e-3f);
    EXPECT_NEAR(rect->get_anchoredPosition().x, 0, 1e-3f);
    // The photo controller gets the same text and colour as the word on screen.
    EXPECT_EQ(s.photo->moji, word->text->text);
    EXPECT_EQ(s.photo->color, FlyTextController::WordColor(word->randomColor));

    s.h.StepSeconds(1.4);
    // The two looks, at about 1.4 and 1.6 s, enclose the moment the word is removed.
    ASSERT_NE(s.h.engine().Find("Canvas/FlyText"), nullptr);
    s.h.StepSeconds(0.2);
    EXPECT_EQ(s.h.engine().Find("Canvas/FlyText"), nullptr);
}

TEST(FlyText, AComicWordWithoutARagdollLogsItsPlainLineAndSitsAtTheHit) {
    WordScene s("On");
    GameObject* made = s.generator->GenerateText(s.Ahead(300, 500), nullptr);
    ASSERT_NE(made, nullptr);
    int opening = 0;
    // A match at position 0 selects lines that begin with this text, so a line with something
    // appended is still picked up and then fails the exact comparison. The count makes sure there
    // was a line to compare.
    for (const auto& line : s.h.log().lines())
        if (line.text.rfind("FlyTextGenerator: AmecomiText is On", 0) == 0) {
            EXPECT_EQ(line.text, "FlyTextGenerator: AmecomiText is On");
            ++opening;
        }
    EXPECT_EQ(opening, 1);
    EXPECT_FALSE(s.h.log().Contains("rc.head is not null"));
    // 300 lies between the side limits of 200 and 340, so the word stays at the hit point.
    EXPECT_NEAR(made->transform().position().x, 300, 1e-2f);
    EXPECT_NEAR(made->transform().position().y, 500, 1e-2f);
}

TEST(FlyText, WithoutACanvasNoWordIsMade) {
    WordScene s("Off");
    // The canvas is taken away after the setup, so the missing parent is met by the call itself:
    // it returns null and leaves a warning.
    s.generator->parentObject = nullptr;
    EXPECT_EQ(s.generator->GenerateText(Vector3(0, 0, 5), nullptr), nullptr);
    EXPECT_TRUE(s.h.log().Contains(LogLevel::Warning, "FlyTextGenerator"));
}

// ---------------------------------------------------------------- voices

struct VoiceScene {
    support::GameHarness h;
    GameObject* enemy = h.Create("Enemy");
    game::EnemyVoiceController* voices = nullptr;
    VoiceScene(const char* isSound, const char* manyLaughter = "On", int sources = 16) {
        // A null argument leaves the key unset, which is a different case from "SoundOff".
        if (isSound) h.prefs().SetString("isSound", isSound);
        h.prefs().SetString("ManyLaughter", manyLaughter);
        // The sources are added before the voice component, which builds its table from those on
        // the object.
        support::AddSources(*enemy, sources, support::ToneClip(1.0f));
        voices = enemy->AddComponent<game::EnemyVoiceController>();
        h.Step();
    }
    // Indexes the sources in the order they were added. With the many laughs on, this differs from
    // the order in the component's audioSources table.
    AudioSource* source(int i) const { return enemy->GetComponents<AudioSource>()[static_cast<size_t>(i)]; }
};

TEST(EnemyVoices, TheLaughsTakePositionsThreeToFiveAndEveryVoiceIsThreeD) {
    VoiceScene s("SoundOn");
    ASSERT_EQ(s.voices->audioSources.size(), 16u);
    // Table positions 3, 4 and 5 hold sources 13, 14 and 15; the sources with those first numbers
    // are no longer in the table.
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(s.voices->audioSources[static_cast<size_t>(i)].get(), s.source(i + 10));
    EXPECT_EQ(s.voices->audioCount, 16);
    for (int i : {0, 9, 13, 15}) {
        EXPECT_EQ(s.source(i)->spatialBlend, 1.0f) << i;
        EXPECT_EQ(s.source(i)->maxDistance, 0.5f) << i;
    }
    EXPECT_EQ(s.source(3)->spatialBlend, 0.0f);  // left the table: keeps its own settings

    // With the sound off from the start, the sources keep their flat setting and the count stays
    // at 0.
    VoiceScene off("SoundOff", "Off");
    EXPECT_EQ(off.source(0)->spatialBlend, 0.0f);
    EXPECT_EQ(off.voices->audioCount, 0);
}

TEST(EnemyVoices, SoundOffKeepsTheFirstTenStillOnEveryStep) {
    VoiceScene s("SoundOn", "Off");
    for (int i = 0; i < 16; ++i) s.source(i)->Play();
    // Switched off while all sixteen are playing, so the running component has to notice the
    // change on its next step. Sources 10 to 15 are expected to play on.
    s.h.prefs().SetString("isSound", "SoundOff");
    s.h.StepPhysics(1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(s.source(i)->isPlaying(), i >= 10) << i;
    // Started again after the first silencing: the stop has to be repeated on each step and not
    // done once at the change.
    s.source(4)->Play();
    s.h.StepPhysics(1);
    EXPECT_FALSE(s.source(4)->isPlaying());
}

TEST(EnemyVoices, TheDeadVoiceWantsSoundOnExactly) {
    {
        SCOPED_TRACE("plain: one of 7-9 after 0.05 s");
        VoiceScene s("SoundOn");
        s.voices->DeadVoiceSound();
        int playing = 0;
        for (int i = 0; i < 16; ++i) playing += s.source(i)->isPlaying();
        // Nothing may sound in the same moment as the call; the voice starts 0.05 s later, well
        // inside the 0.1 s stepped next.
        EXPECT_EQ(playing, 0);
        s.h.StepSeconds(0.1);
        std::set<int> on;
        for (int i = 0; i < 16; ++i)
            if (s.source(i)->isPlaying()) on.insert(i);
        // Exactly one source plays. Which of the three it is stays open, so only the range is
        // checked.
        ASSERT_EQ(on.size(), 1u);
        EXPECT_GE(*on.begin(), 7);
        EXPECT_LE(*on.begin(), 9);
    }
    {
        SCOPED_TRACE("comic: position 0 at once");
        VoiceScene s("SoundOn");
        // Set on the component itself after its setup, so this case doesn't depend on the stored
        // preference.
        s.voices->AmecomiText = "On";
        s.voices->DeadVoiceSound();
        EXPECT_TRUE(s.source(0)->isPlaying());
    }
    {
        SCOPED_TRACE("absent key: set up in 3-D, never heard");
        // The setup and the death voice treat a missing key differently: the sources become
        // three-dimensional as with sound on, but the voice asks for "SoundOn" itself and stays
        // silent.
        VoiceScene s(nullptr);
        EXPECT_EQ(s.source(0)->spatialBlend, 1.0f);
        s.voices->DeadVoiceSound();
        s.h.StepSeconds(0.1);
        for (int i = 0; i < 16; ++i) EXPECT_FALSE(s.source(i)->isPlaying()) << i;
    }
}

TEST(EnemyVoices, AShortTableSkipsMissingPositionsWithOneWarning) {
    // Eight sources leave positions 8 and 9 of the first ten empty, and there are no sources 13 to
    // 15 for the laughs.
    VoiceScene s("SoundOn", "On", 8);
    EXPECT_EQ(s.voices->audioSources.size(), 8u);
    s.h.prefs().SetString("isSound", "SoundOff");
    // Silencing runs on each of the three steps and meets the missing positions every time, yet
    // only one warning may be logged.
    s.h.StepPhysics(3);
    int warnings = 0;
    for (const auto& line : s.h.log().lines())
        if (line.level == LogLevel::Warning && line.text.find("EnemyVoiceController") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
