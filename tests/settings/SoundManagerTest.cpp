// The sound-effect service: its channel table, the hit cooldown, the switch, the swoosh volume and
// a short table; the music across reloads and the master volume on the shipped scenes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "enemy/HitTestRig.h"
#include "platform/audio/Audio.h"
#include "settings/BGMManager.h"
#include "settings/SoundManager.h"
#include "support/GameHarness.h"
#include "support/ToneClip.h"

namespace {

using namespace platform;
using game::SoundManager;

// A "SoundManager" object with `channels` one-second sources, started.
struct SoundScene {
    support::GameHarness h;
    GameObject* object = h.Create("SoundManager");
    SoundManager* sound = nullptr;
    // The sources are added before the component, and one step then runs so that SoundManager has
    // started before a test calls it. The default of 18 gives indices 0 to 17, the whole range
    // that the tests below address.
    explicit SoundScene(int channels = 18) {
        support::AddSources(*object, channels, support::ToneClip(1.0f));
        sound = object->AddComponent<SoundManager>();
        h.Step();
    }
    // The index is the position in the order GetComponents returns, which these tests take as the
    // channel number. There is no bounds check, so i must be below the count given to the
    // constructor.
    AudioSource* source(int i) const { return object->GetComponents<AudioSource>()[static_cast<size_t>(i)]; }
    // Returns a new set by value, so a snapshot kept from before some calls can be compared with
    // one taken after them, as the busy-channel test does.
    std::set<int> Playing() const {
        std::set<int> out;
        auto all = object->GetComponents<AudioSource>();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->isPlaying()) out.insert(static_cast<int>(i));
        return out;
    }
    // Silences the sources only. The manager's own state survives it: a hit cooldown keeps
    // running, and a touch or swoosh sound that has had its one play stays used up.
    void StopAll() {
        for (AudioSource* s : object->GetComponents<AudioSource>()) s->Stop();
    }
};

TEST(SoundManagerHit, ASecondHitWithinTenStepsIsLoggedButNotPlayed) {
    SoundScene s;
    s.sound->HitSound();
    EXPECT_EQ(s.Playing(), std::set<int>{0});
    // The clip lasts a second, so without this stop the first hit would still sound at the next
    // check and the empty set could not show that the second hit was dropped.
    s.StopAll();

    s.h.StepPhysics(5);
    s.sound->HitSound();
    EXPECT_TRUE(s.Playing().empty());
    // The log line is written even for a dropped hit, so the cooldown holds back the playing and
    // not the logging.
    EXPECT_EQ(s.h.log().Count("HitSound"), 2);

    s.h.StepPhysics(4);  // nine steps after the first: still cooling down
    s.sound->HitSound();
    EXPECT_TRUE(s.Playing().empty());
    // The tenth step, 5 + 4 + 1. The dropped hits at steps 5 and 9 must not have restarted the
    // cooldown, or this hit, one step after the last try, would be dropped as well.
    s.h.StepPhysics(1);
    s.sound->HitSound();
    EXPECT_EQ(s.Playing(), std::set<int>{0});
}

TEST(SoundManagerHit, ALethalPunchSoundsTheHitAndOneDeathTogether) {
    support::GameHarness h;
    enemytest::HitTestOptions o;
    o.hp = 1;
    o.soundClip = support::ToneClip(1.0f);
    enemytest::HitTestRig rig(h, o);
    rig.Punch("body");
    std::set<int> playing;
    // The set is rebuilt at each poll, and polling ends as soon as anything plays. Finding two
    // sources at that moment means that the hit and the death began together, not one after the
    // other.
    ASSERT_TRUE(rig.StepUntil([&] {
        playing.clear();
        auto all = rig.sound->gameObject()->GetComponents<AudioSource>();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->isPlaying()) playing.insert(static_cast<int>(i));
        return !playing.empty();
    }));
    ASSERT_EQ(playing.size(), 2u);
    // std::set is ordered, so begin() is the lower index, the hit on 0, and rbegin() is the death
    // sound, which may be any of 1 to 3.
    EXPECT_EQ(*playing.begin(), 0);
    EXPECT_GE(*playing.rbegin(), 1);
    EXPECT_LE(*playing.rbegin(), 3);
}

// Each operation plays only its own channels, drawn evenly enough to reach each of them.
TEST(SoundManagerTable, EachOperationPlaysItsOwnChannels) {
    struct Case {
        const char* name;
        std::function<void(SoundManager&)> call;
        // The exact set that the draws must reach: a channel outside it fails the test, and so
        // does one that never turns up.
        std::set<int> channels;
    };
    const Case cases[] = {
        {"DeadSound", [](SoundManager& m) { m.DeadSound(); }, {1, 2, 3}},
        {"EnemyOuchSound", [](SoundManager& m) { m.EnemyOuchSound(); }, {5, 6, 7}},
        {"WalkSound", [](SoundManager& m) { m.WalkSound(); }, {8}},
        {"NewGrabSound", [](SoundManager& m) { m.NewGrabSound(); }, {9}},
        {"TouchObjectSound", [](SoundManager& m) { m.TouchObjectSound(); }, {10}},
        {"TakingPhotoSound", [](SoundManager& m) { m.TakingPhotoSound(); }, {12}},
        {"BodyHitSound", [](SoundManager& m) { m.BodyHitSound(); }, {13}},
        {"CounterSound", [](SoundManager& m) { m.CounterSound(); }, {14}},
        {"EnemyAttackVoice", [](SoundManager& m) { m.EnemyAttackVoice(); }, {15, 16, 17}},
    };
    SoundScene s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> seen;
        // With three channels drawn evenly, 40 draws miss a given one with a chance of (2/3)^40,
        // about 1 in 11 million, so the comparison with the full set does not fail by bad luck.
        for (int i = 0; i < 40; ++i) {
            // A channel still sounding would make DeadSound or WalkSound drop the call, and would
            // add an old index to the set, which must hold exactly one.
            s.StopAll();
            c.call(*s.sound);
            std::set<int> now = s.Playing();
            ASSERT_EQ(now.size(), 1u);
            seen.insert(*now.begin());
        }
        EXPECT_EQ(seen, c.channels);
    }
}

TEST(SoundManagerTable, BusyChannelsDropOrRestartAsEachOperationSays) {
    SoundScene s;
    // A death sound already playing drops the next one; ouch restarts whatever it draws.
    s.sound->DeadSound();
    const std::set<int> first = s.Playing();
    // Ten draws among three channels would almost surely hit a free one, so an unchanged set shows
    // that one busy channel blocks the whole group, not just itself.
    for (int i = 0; i < 10; ++i) s.sound->DeadSound();
    EXPECT_EQ(s.Playing(), first);

    // The touch sound waits for 0-3 to be silent, then plays once per scene load.
    s.StopAll();
    s.source(2)->Play();
    s.sound->TouchSound();
    EXPECT_EQ(s.Playing(), std::set<int>{2});
    s.StopAll();
    // The call blocked by source 2 must not have used up the single play, because this one still
    // has to sound.
    s.sound->TouchSound();
    EXPECT_EQ(s.Playing().size(), 1u);
    EXPECT_LE(*s.Playing().begin(), 3);
    s.StopAll();
    s.sound->TouchSound();
    EXPECT_TRUE(s.Playing().empty());

    // The walk sound does not restart itself; its stop, pause and resume act on 8.
    s.sound->WalkSound();
    // Moves 0.2 seconds into the one-second clip. A restart by the next call would put time() back
    // to about 0, below the 0.1 checked after it.
    s.h.StepSeconds(0.2);
    s.sound->WalkSound();
    EXPECT_GT(s.source(8)->time(), 0.1f);
    s.sound->PauseWalkSound();
    EXPECT_TRUE(s.source(8)->isPaused());
    s.sound->ResumeWalkSound();
    EXPECT_TRUE(s.source(8)->isPlaying());
    s.sound->StopWalkSound();
    EXPECT_FALSE(s.source(8)->isPlaying());
}

TEST(SoundManagerSwitch, SoundOffStopsTheFirstEightAndSilencesEveryPlay) {
    SoundScene s;
    // The sources are started directly, not through the manager, so the set left afterwards shows
    // just what the switch itself stops: 0 to 7 go silent, 8 to 17 play on.
    for (int i = 0; i < 18; ++i) s.source(i)->Play();
    s.sound->DeactivateSound();
    EXPECT_EQ(s.h.prefs().GetString("isSound", ""), "SoundOff");
    std::set<int> rest;
    for (int i = 8; i < 18; ++i) rest.insert(i);
    EXPECT_EQ(s.Playing(), rest);

    s.StopAll();
    // Starts the count afresh for the calls made with the sound off. Unlike a hit dropped by the
    // cooldown, a hit made while the switch is off leaves no log line.
    s.h.log().Clear();
    s.sound->HitSound();
    s.sound->TouchSound();
    s.sound->DeadSound();
    s.sound->EnemyOuchSound();
    s.sound->WalkSound();
    s.sound->NewGrabSound();
    s.sound->TouchObjectSound();
    s.sound->SwoooshSound(20);
    s.sound->TakingPhotoSound();
    s.sound->BodyHitSound();
    s.sound->CounterSound();
    s.sound->EnemyAttackVoice();
    EXPECT_TRUE(s.Playing().empty());
    EXPECT_EQ(s.h.log().Count("HitSound"), 0);

    // The walk controls are not gated; switching back on plays again at once.
    s.source(8)->Play();
    s.sound->PauseWalkSound();
    EXPECT_TRUE(s.source(8)->isPaused());
    s.sound->ActivateSound();
    EXPECT_EQ(s.h.prefs().GetString("isSound", ""), "SoundOn");
    // No physics step has run since the silenced HitSound above, so this hit can sound only if
    // that one started no cooldown.
    s.sound->HitSound();
    EXPECT_TRUE(s.source(0)->isPlaying());
}

TEST(SoundManagerSwitch, AStoredSoundOffSilencesTheNextSceneLoad) {
    support::GameHarness h;
    // Stored before the component exists, so the silence comes from the value read from the prefs
    // and not from a call to DeactivateSound().
    h.prefs().SetString("isSound", "SoundOff");
    GameObject* object = h.Create("SoundManager");
    support::AddSources(*object, 18, support::ToneClip(1.0f));
    auto* sound = object->AddComponent<SoundManager>();
    h.Step();
    sound->HitSound();
    EXPECT_FALSE(object->GetComponent<AudioSource>()->isPlaying());
}

TEST(SoundManagerSwoosh, VolumeFollowsTheSpeedUnlessSlowAndPlaysOncePerLoad) {
    struct Case {
        float speed, timeScale, volume;
        bool plays;
    };
    // At normal speed the volume is speed * 0.12, clamped to 1: 5 gives 0.6. With time slowed it
    // is a flat 0.06. The last row tells the two rules apart, since 0.6 * 0.12 would be 0.072.
    const Case cases[] = {
        {0.5f, 1, 0.25f, false},  // not above 0.5: nothing at all
        {5, 1, 0.6f, true},
        {20, 1, 1, true},         // 2.4, clamped
        {20, 0.1f, 0.06f, true},  // slow motion
        {0.6f, 0.5f, 0.06f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // A new scene for each row, because the swoosh plays once per load and a shared one would
        // be silent after the first row that plays.
        SoundScene s;
        // A marker that no playing row expects. In the first row it has to survive, which shows
        // that a slow swing leaves the volume untouched too.
        s.source(11)->set_volume(0.25f);
        s.h.engine().set_timeScale(c.timeScale);
        s.sound->SwoooshSound(c.speed);
        EXPECT_NEAR(s.source(11)->volume(), c.volume, 1e-6f);
        EXPECT_EQ(s.source(11)->isPlaying(), c.plays);
    }
    SoundScene s;
    s.sound->SwoooshSound(5);
    s.StopAll();
    // The second swoosh is not played but still sets the volume: 2 * 0.12 = 0.24.
    s.sound->SwoooshSound(2);
    EXPECT_NEAR(s.source(11)->volume(), 0.24f, 1e-6f);
    EXPECT_FALSE(s.source(11)->isPlaying());
}

TEST(SoundManagerTable, AShortTablePlaysNothingPastItsEndWithOneWarning) {
    SoundScene s(2);
    s.source(1)->Play();
    s.sound->HitSound();
    EXPECT_EQ(s.Playing(), (std::set<int>{0, 1}));
    s.StopAll();
    for (int i = 0; i < 5; ++i) {
        s.sound->DeadSound();  // 1 exists, 2 and 3 do not
        s.sound->CounterSound();
    }
    // This covers channel 1 as well: when part of the group 1 to 3 does not exist, DeadSound plays
    // nothing rather than falling back on the source that does.
    EXPECT_TRUE(s.Playing().empty());
    s.source(0)->Play();
    s.source(1)->Play();
    s.sound->StopAllSound();  // stops what is there
    EXPECT_TRUE(s.Playing().empty());
    // All ten calls in the loop need channels past the end, yet only one warning naming
    // SoundManager may appear for the whole scene.
    int warnings = 0;
    for (const auto& line : s.h.log().lines())
        if (line.level == LogLevel::Warning && line.text.find("SoundManager") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// ---------------------------------------------------------------- shipped scenes

TEST(SoundManagerScene, TheGameSceneHasTheWholeTableQuietSourcesAndSixTimesTheVolume) {
    support::GameHarness h(support::ShippedAssets());
    h.LoadScene("Boot");
    h.Step(3);
    GameObject* object = h.engine().Find("SoundManager");
    ASSERT_NE(object, nullptr);
    auto sources = object->GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 18u);
    for (size_t i = 0; i < sources.size(); ++i) {
        EXPECT_FALSE(sources[i]->playOnAwake) << i;
        // Comparing two booleans checks both directions: slot 4 must have no clip, and all the
        // others must have one.
        EXPECT_EQ(sources[i]->clip == nullptr, i == 4) << i;  // 4 is the unused slot
    }
    EXPECT_NEAR(AudioSystem::Of(h.engine()).masterGain(), 6.0f, 1e-5f);
    EXPECT_NE(h.engine().FindObjectOfType<AudioListener>(), nullptr);
}

TEST(BGMManagerScene, MusicStartsByTheFlagAndPlaysOnAcrossReloads) {
    support::GameHarness h(support::ShippedAssets());
    h.LoadScene("Boot");
    h.Step(3);
    ASSERT_TRUE(game::BGMManager::instance);
    EXPECT_FALSE(game::BGMManager::instance->audioSource->isPlaying());  // first run: "Off"

    h.prefs().SetString("isBGM", "On");
    h.Relaunch();
    h.LoadScene("Boot");
    h.Step(3);
    // These raw pointers are kept across the reloads. The manager must still be the same object
    // afterwards, which is also what keeps `source` valid to read.
    game::BGMManager* music = game::BGMManager::instance;
    ASSERT_NE(music, nullptr);
    AudioSource* source = music->audioSource;
    ASSERT_TRUE(source->isPlaying());
    for (int reload = 0; reload < 2; ++reload) {
        const float before = source->time();
        const int loads = h.engine().sceneLoadsCompleted();
        h.engine().LoadScene("HandPhysics");
        h.Step(30);
        // Proves that one reload really finished; otherwise the checks below would pass on a scene
        // that was never replaced.
        ASSERT_EQ(h.engine().sceneLoadsCompleted(), loads + 1);
        EXPECT_EQ(game::BGMManager::instance.get(), music);
        EXPECT_EQ(h.engine().FindObjectsOfType<game::BGMManager>().size(), 1u);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_GT(source->time(), before + 0.4f);  // 30 frames on, never restarted
    }
}

}  // namespace
