// Clips, sources (play, restart, stop, pause, resume, timing, volume, play on enable), 3-D
// attenuation and the mixer's master volume. Headless engines open no device; a windowed one opens
// a device or SDL's dummy driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


#include "platform/audio/Audio.h"
#include "platform/core/Core.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// One folder per test process: ctest runs this file's cases side by side, and a clip half written
// by one case must never be read by another. Removed with what is in it when the process ends.
std::filesystem::path TempDir() {
    // Made on the first call and shared by later ones in the process, so cases that need different
    // contents must use different file names.
    static const support::TempDir dir;
    return dir.path();
}

// A mono 16-bit PCM WAV of `seconds` of a quiet tone.
std::string WriteWav(const std::string& name, float seconds, int rate = 8000) {
    // Writes a 44-byte header and then the samples. The stream closes on return, so the caller can
    // load the returned path at once.
    std::string path = (TempDir() / name).string();
    // Rounded so that float error cannot drop a sample: 0.1 s at 8000 Hz gives 800 samples, hence
    // 1600 data bytes.
    auto samples = static_cast<uint32_t>(std::lround(seconds * static_cast<float>(rate)));
    uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Copies the value in the host's byte order, which agrees with the little-endian fields of a
    // WAV on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 more header bytes plus the data, so 1636
    // for 800 samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, which is the rate times the 2 bytes of a mono 16-bit frame. The frame size
    // and the bits per sample follow.
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The step through int16_t matters: converting a negative double straight to an unsigned type
    // is undefined. The peak of 1000 keeps the tone far below full scale.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.3))));
    return path;
}

// Describes one file for WavBytes to build. The frame count is what the header declares, and
// cutData shortens the file without changing that declaration.
struct WavCase {
    const char* name;
    int bits, channels, rate, frames;
    bool oddChunkFirst;  // a chunk of odd size (so padded) before the data
    int cutData;         // bytes of data missing from the end of the file
};

// Builds the file in memory, low byte first by shifting, so the result does not depend on the
// host's byte order. The RIFF size is filled in last because the optional chunk and the cut both
// change it.
std::vector<unsigned char> WavBytes(const WavCase& c) {
    std::vector<unsigned char> w;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<unsigned char>(v >> (8 * i))); };
    auto u16 = [&](uint32_t v) { for (int i = 0; i < 2; ++i) w.push_back(static_cast<unsigned char>(v >> (8 * i))); };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    // A frame holds one sample per channel: 16-bit stereo takes 4 bytes, so 441 frames declare
    // 1764 bytes of data.
    const uint32_t block = static_cast<uint32_t>(c.channels * c.bits / 8), data = block * static_cast<uint32_t>(c.frames);
    tag("RIFF");
    u32(0);  // patched below
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<uint32_t>(c.channels));
    u32(static_cast<uint32_t>(c.rate));
    u32(static_cast<uint32_t>(c.rate) * block);
    u16(block);
    u16(static_cast<uint32_t>(c.bits));
    if (c.oddChunkFirst) {
        tag("LIST");
        // The chunk declares 3 bytes but 4 follow, since RIFF pads odd chunks to an even size. A
        // reader that skips just 3 would look for the next header one byte early.
        u32(3);
        w.insert(w.end(), {'a', 'b', 'c', 0});
    }
    tag("data");
    u32(data);
    for (uint32_t i = 0; i < data; ++i) w.push_back(static_cast<unsigned char>(i * 7));
    // Cutting comes after the data size was written, so the header still promises the full length:
    // "cut" declares 1600 bytes and holds 1499.
    w.resize(w.size() - static_cast<size_t>(c.cutData));
    // Taken from the shortened file, so in a cut file the data chunk's size is the one field that
    // disagrees with the contents.
    const auto riff = static_cast<uint32_t>(w.size() - 8);
    for (int i = 0; i < 4; ++i) w[4 + i] = static_cast<unsigned char>(riff >> (8 * i));
    return w;
}

// A plain PCM file is known from its chunk headers, anything else SDL reads whole: either way a
// clip loaded from a file has the format and length SDL finds in the same bytes.
TEST(AudioClipTest, AClipFromAFileHasTheLengthSdlFindsInIt) {
    // "cut" loses an odd number of bytes and ends in the middle of a sample. "cutframe" loses 2 of
    // the 4 bytes of its last stereo frame.
    const WavCase cases[] = {
        {"mono16", 16, 1, 22050, 2205, false, 0},  {"stereo8", 8, 2, 8000, 999, false, 0},
        {"stereo16", 16, 2, 44100, 441, true, 0},  {"cut", 16, 1, 8000, 800, false, 101},
        {"cutframe", 16, 2, 8000, 800, true, 2},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> bytes = WavBytes(c);
        const std::string path = (TempDir() / (std::string(c.name) + ".wav")).string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded below.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::shared_ptr<AudioClip> whole, fromFile;
        std::string wholeError, fileError;
        // Both loads get the same path, so their error texts can be compared whole. A load that
        // throws leaves its pointer null.
        try { whole = AudioClip::FromWav(bytes, path); } catch (const AssetError& e) { wholeError = e.what(); }
        try { fromFile = AudioClip::Load(path); } catch (const AssetError& e) { fileError = e.what(); }
        // Two empty strings mean that both loads succeeded. Otherwise both must have failed with
        // the same words, and there is no clip left to compare.
        ASSERT_EQ(fileError, wholeError);
        if (!whole) continue;
        EXPECT_EQ(fromFile->samples(), whole->samples());
        EXPECT_EQ(fromFile->frequency(), whole->frequency());
        EXPECT_EQ(fromFile->channels(), whole->channels());
        EXPECT_EQ(fromFile->length(), whole->length());
    }
}

// Every test gets its own engine and a 0.1 s clip, which lasts 6 frames at 60 per second. Playback
// time advances through Frames(), so the frame counts in the tests stand for exact positions in
// the clip.
class AudioSourceTest : public ::testing::Test {
protected:
    Engine engine;  // headless, 60 frames per second
    std::shared_ptr<AudioClip> tenth = AudioClip::Load(WriteWav("tenth.wav", 0.1f));

    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip) {
        auto* s = engine.CreateGameObject(name)->AddComponent<AudioSource>();
        // AddComponent has already enabled the source on an active object, so the clip arrives too
        // late for play on awake, and the tests start playback themselves.
        s->clip = std::move(clip);
        return s;
    }
    void Frames(int n) { engine.RunFrames(n); }
};

TEST_F(AudioSourceTest, ClipsKnowTheirLengthAndBadFilesAreReportedByName) {
    EXPECT_EQ(tenth->samples(), 800);
    EXPECT_EQ(tenth->frequency(), 8000);
    EXPECT_NEAR(tenth->length(), 0.1f, 1e-6f);

    std::string missing = (TempDir() / "nope.wav").string();
    std::string junk = (TempDir() / "junk.wav").string();
    // Starts with the RIFF tag but has no WAVE tag after it, so a check of the first four bytes
    // alone would let it through.
    std::ofstream(junk) << "RIFF but not really a wave file";
    for (const std::string& path : {missing, junk}) {
        try {
            AudioClip::Load(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const AssetError& e) {
            // rfind with position 0 can match at the very start and nowhere else, so this tests
            // that the message begins with the path.
            EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
        }
    }
}

TEST_F(AudioSourceTest, APlayedClipStopsPlayingOnceItsLengthHasPassed) {
    AudioSource* s = Source("sfx", tenth);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Frames(5);  // 0.083 s
    EXPECT_TRUE(s->isPlaying());
    Frames(2);  // 0.117 s
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->channel(), -1);  // its mixer channel is given back

    s->loop = true;
    s->Play();
    // Half a second, five times the clip's length, so the source must have wrapped round to be
    // playing still.
    Frames(30);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndStopEndsIt) {
    AudioSource* s = Source("walk", tenth);
    s->Play();
    Frames(3);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    float at = s->time();
    // The pause lasts five clip lengths: if the clock ran on while paused, the clip would be over
    // by the time it is resumed.
    Frames(30);
    EXPECT_FLOAT_EQ(s->time(), at);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    Frames(2);  // 5 of the 6 frames the clip lasts
    EXPECT_TRUE(s->isPlaying());
    Frames(2);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    s->UnPause();  // nothing to resume
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsOnlyItsOwnSound) {
    AudioSource* a = Source("a", tenth);
    AudioSource* b = Source("b", tenth);
    a->Play();
    Frames(2);
    b->Play();
    Frames(2);
    float bBefore = b->time();
    // At this point a is 4 frames in and b is 2. Restarting a must put a back to 0 and leave b
    // where it is.
    a->Play();
    EXPECT_FLOAT_EQ(a->time(), 0);
    EXPECT_FLOAT_EQ(b->time(), bBefore);
    EXPECT_TRUE(b->isPlaying());
    // Five more frames put b at 7, past the 6 the clip lasts, and the restarted a at 5.
    Frames(5);  // b ends on its own schedule, a goes on
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(AudioSourceTest, VolumeReadsBackClampedToZeroOne) {
    AudioSource* s = Source("swoosh", tenth);
    struct Case { float set, read; };
    for (Case c : {Case{2.4f, 1}, Case{-0.5f, 0}, Case{0.3f, 0.3f}, Case{1, 1}}) {
        s->set_volume(c.set);
        EXPECT_FLOAT_EQ(s->volume(), c.read) << c.set;
    }
    // Writes the stored value directly, past set_volume, so the clamp has to work on reading as
    // well.
    s->volumeValue = 7;  // a scene value out of range
    EXPECT_FLOAT_EQ(s->volume(), 1);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsEnabledAndDisablingStopsIt) {
    // The last argument holds back Awake and OnEnable until Awaken, so the clip and the loop flag
    // are in place when play on awake looks for them.
    GameObject* music = engine.CreateGameObject("BGM", nullptr, true);
    auto* s = music->AddComponent<AudioSource>();
    s->clip = tenth;
    s->loop = true;
    engine.Awaken(music);
    EXPECT_TRUE(s->isPlaying());
    music->SetActive(false);
    EXPECT_FALSE(s->isPlaying());

    GameObject* quiet = engine.CreateGameObject("Quiet", nullptr, true);
    auto* q = quiet->AddComponent<AudioSource>();
    q->clip = tenth;
    q->playOnAwake = false;
    engine.Awaken(quiet);
    EXPECT_FALSE(q->isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipWarnsAndPlaysNothing) {
    AudioSource* s = Source("empty", nullptr);
    // Must exist before Play so that it sees the warning.
    LogCapture log;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"empty\": Play without a clip"));
}

TEST_F(AudioSourceTest, DistanceAttenuationFallsWithDistanceAsFarAsTheSoundIs3D) {
    AudioSource* s = Source("voice", tenth);
    s->minDistance = 1;
    s->maxDistance = 50;
    s->set_volume(0.8f);
    s->spatialBlend = 1;
    // Above any gain this source can give at volume 0.8, so the first comparison always holds and
    // later ones check the fall.
    float previous = 2;
    for (float d : {0.0f, 0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 50.0f, 100.0f}) {
        float g = s->GainAt({d, 0, 0});
        EXPECT_LE(g, previous) << d;
        previous = g;
    }
    EXPECT_FLOAT_EQ(s->GainAt({0.5f, 0, 0}), 0.8f);         // inside the minimum distance
    EXPECT_FLOAT_EQ(s->GainAt({2, 0, 0}), 0.4f);            // logarithmic: min / distance
    EXPECT_FLOAT_EQ(s->GainAt({100, 0, 0}), s->GainAt({50, 0, 0}));  // held beyond the maximum

    s->spatialBlend = 0;  // 2-D: distance does not matter
    EXPECT_FLOAT_EQ(s->GainAt({40, 0, 0}), 0.8f);
    s->spatialBlend = 0.5f;
    // Halfway between the 2-D gain of 0.8 and the 3-D gain of 0.4 at this distance.
    EXPECT_FLOAT_EQ(s->GainAt({2, 0, 0}), 0.6f);

    // Linear rolloff reaches zero at the maximum distance, where the logarithmic one still holds
    // 0.8 / 50 = 0.016.
    s->rolloffMode = AudioRolloffMode::Linear;
    s->spatialBlend = 1;
    EXPECT_NEAR(s->GainAt({50, 0, 0}), 0, 1e-6f);
    // At distance 0 the gain would otherwise be the full 0.8, so the zero can come from the mute
    // alone.
    s->mute = true;
    EXPECT_FLOAT_EQ(s->GainAt({0, 0, 0}), 0);
}

TEST(AudioMixerTest, MasterVolumeInDecibelsSetsTheOutputGain) {
    Engine engine;
    AudioSystem& audio = audio::Install(engine);
    auto mixer = AudioMixer::Create({"MasterVolume"});
    // Decibels become a factor by 10^(dB / 20): 15.563025 / 20 is about 0.778, and ten to that
    // power is 6.
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", 15.563025f));
    EXPECT_NEAR(audio.masterGain(), 6.0f, 1e-4f);
    float db = 0;
    EXPECT_TRUE(mixer->GetFloat("MasterVolume", db));
    EXPECT_FLOAT_EQ(db, 15.563025f);

    // An unknown name makes both calls return false, and the gain set before must stay as it was.
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", -80));  // not exposed: ignored
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", db));
    EXPECT_NEAR(audio.masterGain(), 6.0f, 1e-4f);
}

TEST(AudioMixerTest, MixerFilesAreReadAndBadOnesReportedByName) {
    std::string good = (TempDir() / "master.mixer.json").string();
    std::ofstream(good) << R"({"exposed": {"MasterVolume": -6}})";
    auto mixer = AudioMixer::Load(good);
    float db = 0;
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", db));
    EXPECT_FLOAT_EQ(db, -6);
    // 10^(-6 / 20) is about 0.501. The value in the file takes effect on loading, with no SetFloat
    // call.
    EXPECT_NEAR(mixer->masterGain(), 0.501187f, 1e-5f);

    std::string bad = (TempDir() / "bad.mixer.json").string();
    // A string where a number is needed. The error has to name the file and the parameter, so the
    // culprit can be found among many.
    std::ofstream(bad) << R"({"exposed": {"MasterVolume": "loud"}})";
    try {
        AudioMixer::Load(bad);
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(bad + ": exposed parameter \"MasterVolume\""), std::string::npos);
    }
}

TEST(AudioDeviceTest, HeadlessEnginesOpenNoDeviceAndSourcesStillKeepTime) {
    Engine engine;  // headless
    AudioSystem& audio = audio::Install(engine);
    EXPECT_FALSE(audio.deviceOpen());
    auto* s = engine.CreateGameObject("sfx")->AddComponent<AudioSource>();
    s->clip = AudioClip::Load(WriteWav("headless.wav", 0.5f));
    s->Play();
    EXPECT_EQ(s->channel(), -1);
    // 15 frames are 0.25 s, half the clip. The 30 after them bring the total to 0.75 s, past its
    // end, with no device keeping the time.
    engine.RunFrames(15);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
    engine.RunFrames(30);
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioDeviceTest, WindowedEnginesOpenADeviceOrTheDummyDriver) {
    EngineConfig config;
    // The mode is read from the config when the engine is built, so it has to be set first.
    config.headless = false;
    Engine engine(config);
    AudioSystem& audio = audio::Install(engine);
    if (!audio.deviceOpen()) GTEST_SKIP() << "no SDL audio at all on this machine";
    auto clip = AudioClip::Load(WriteWav("device.wav", 0.5f));
    auto* s = engine.CreateGameObject("sfx")->AddComponent<AudioSource>();
    s->clip = clip;
    s->Play();
    // With a device open, a playing source holds a mixer channel, numbered from 0. Stop gives it
    // back, which reads as -1.
    EXPECT_GE(s->channel(), 0);
    s->Stop();
    EXPECT_EQ(s->channel(), -1);
}

}  // namespace
