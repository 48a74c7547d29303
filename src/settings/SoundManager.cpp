/*
 * Plays the game's sound effects by starting AudioSource components picked by their position in a
 * table, which Start fills from the object's own components. An effect first passes the mute test
 * on isSound, then asks channel() for its source; a missing source comes back as null and the
 * effect is dropped. Start has to run before the first effect, since both the table and the switch
 * are read there. The three buffers hold back repeats: a non-zero value blocks its sound, and
 * FixedUpdate counts hitBuffer back to zero.
 */
#include "settings/SoundManager.h"

#include "platform/prefs/Prefs.h"
#include "settings/AudioManager.h"

namespace game {

using namespace platform;

// The channel table, by source index on the object:
//   0 hit | 1-3 death | 0-3 touch | 4 unused | 5-7 ouch | 8 walk | 9 grab | 10 touch object |
//   11 swoosh | 12 photo | 13 body hit | 14 counter | 15-17 attack voices
RAGTAP_COMPONENT(SoundManager, r) {
    r.Field("audioSources", &SoundManager::audioSources)
        .Field("touchBuffer", &SoundManager::touchBuffer)
        .Field("isSound", &SoundManager::isSound)
        .Field("audioManager", &SoundManager::audioManager)
        .Field("swooshBuffer", &SoundManager::swooshBuffer)
        .Field("hitBuffer", &SoundManager::hitBuffer)
        .Method("HitSound", &SoundManager::HitSound)
        .Method("TouchSound", &SoundManager::TouchSound)
        .Method("DeadSound", &SoundManager::DeadSound)
        .Method("EnemyOuchSound", &SoundManager::EnemyOuchSound)
        .Method("WalkSound", &SoundManager::WalkSound)
        .Method("StopWalkSound", &SoundManager::StopWalkSound)
        .Method("PauseWalkSound", &SoundManager::PauseWalkSound)
        .Method("ResumeWalkSound", &SoundManager::ResumeWalkSound)
        .Method("NewGrabSound", &SoundManager::NewGrabSound)
        .Method("TouchObjectSound", &SoundManager::TouchObjectSound)
        .Method("SwoooshSound", &SoundManager::SwoooshSound)
        .Method("TakingPhotoSound", &SoundManager::TakingPhotoSound)
        .Method("BodyHitSound", &SoundManager::BodyHitSound)
        .Method("CounterSound", &SoundManager::CounterSound)
        .Method("EnemyAttackVoice", &SoundManager::EnemyAttackVoice)
        .Method("StopAllSound", &SoundManager::StopAllSound)
        .Method("ActivateSound", &SoundManager::ActivateSound)
        .Method("DeactivateSound", &SoundManager::DeactivateSound);
}

namespace {

constexpr int kHitChannel = 0;
// Counted in FixedUpdate steps, not in rendered frames or seconds.
constexpr int kHitCooldownSteps = 10;
constexpr int kWalkChannel = 8;
constexpr int kSwooshChannel = 11;
constexpr int kPhotoChannel = 12;
// Appears only in the warning text; the bounds test in channel() uses the real size of the list.
constexpr int kTableSize = 18;

}  // namespace

// ---------------------------------------------------------------- lifecycle

void SoundManager::Start() {
    audioSources.clear();
    // A source's channel is its place in the order GetComponents returns, so adding or removing an
    // AudioSource on the object shifts the channels after it.
    for (AudioSource* s : GetComponents<AudioSource>()) audioSources.emplace_back(s);
    // A player who never touched the switch gets "SoundOn". Only the exact text "SoundOff" mutes;
    // any other value plays.
    isSound = PlayerPrefs::GetString("isSound", "SoundOn");
}

void SoundManager::FixedUpdate() {
    // HitSound sets the buffer to 1, nine steps raise it to 10, and the tenth puts it back to 0,
    // so a new hit can sound ten fixed steps after the last one.
    if (hitBuffer >= 1) hitBuffer = hitBuffer + 1 > kHitCooldownSteps ? 0 : hitBuffer + 1;
}

// ---------------------------------------------------------------- effects

void SoundManager::HitSound() {
    if (muted()) return;
    Log::Info("HitSound");
    // Tested after the log line, so hits swallowed by the cooldown still appear in the log.
    if (hitBuffer != 0) return;
    play(kHitChannel);
    hitBuffer = 1;
}

void SoundManager::TouchSound() {
    if (muted()) return;
    const int drawn = Random::Int(0, 3);
    // The whole range has to be quiet, so a hit sound still running on channel 0 also blocks a
    // touch. The number is drawn beforehand and is simply discarded when the touch is blocked.
    if (!allSilent(0, 3) || touchBuffer != 0) return;
    play(drawn);
    touchBuffer = 1;
}

void SoundManager::DeadSound() {
    if (muted()) return;
    const int drawn = Random::Int(1, 3);
    // Shares channels 1 to 3 with TouchSound, so a touch voice still running there suppresses the
    // death sound; channel 0 is not looked at.
    if (allSilent(1, 3)) play(drawn);
}

void SoundManager::EnemyOuchSound() {
    if (muted()) return;
    play(Random::Int(5, 7));
}

void SoundManager::WalkSound() {
    if (muted()) return;
    // Can be called on every step of a walk: the isPlaying test leaves a running sound alone
    // instead of starting it again.
    if (AudioSource* s = channel(kWalkChannel); s && !s->isPlaying()) s->Play();
}

void SoundManager::StopWalkSound() {
    // Stopping does not depend on the switch, so a walk sound begun before muting can still be
    // ended.
    if (AudioSource* s = channel(kWalkChannel)) s->Stop();
}

void SoundManager::PauseWalkSound() {
    if (AudioSource* s = channel(kWalkChannel)) s->Pause();
}

void SoundManager::ResumeWalkSound() {
    if (AudioSource* s = channel(kWalkChannel)) s->UnPause();
}

void SoundManager::NewGrabSound() {
    if (!muted()) play(9);
}

void SoundManager::TouchObjectSound() {
    if (!muted()) play(10);
}

void SoundManager::SwoooshSound(float velocity) {
    // Written as a negated comparison so that a NaN velocity is turned away too.
    if (!(velocity > 0.5f) || muted()) return;
    AudioSource* s = channel(kSwooshChannel);
    if (!s) return;
    // Slow motion gets a quiet swoosh whatever the speed.
    if (Time::timeScale() != 1.0f) {
        s->set_volume(0.06f);
    } else {
        // A velocity of 5 gives a volume of 0.6; from about 8.3 upwards the result passes 1 and is
        // capped below.
        s->set_volume(velocity * 1.2f * 0.1f);
        if (s->volume() > 1.0f) s->set_volume(1.0f);
    }
    // The volume was set before this test, so a swoosh that is already running takes on the
    // loudness of the latest motion even though no new one starts.
    if (!s->isPlaying() && swooshBuffer == 0) {
        s->Play();
        swooshBuffer = 1;
    }
}

void SoundManager::TakingPhotoSound() {
    if (muted()) return;
    if (AudioSource* s = channel(kPhotoChannel); s && !s->isPlaying()) s->Play();
}

void SoundManager::BodyHitSound() {
    if (!muted()) play(13);
}

void SoundManager::CounterSound() {
    if (!muted()) play(14);
}

void SoundManager::EnemyAttackVoice() {
    if (muted()) return;
    if (AudioSource* s = channel(Random::Int(15, 17)); s && !s->isPlaying()) s->Play();
}

// ---------------------------------------------------------------- the switch

void SoundManager::StopAllSound() {
    for (int i = 0; i <= 7; ++i) {
        AudioSource* s = channel(i);
        // The first missing channel ends the loop, since every index past the end of the table
        // would be missing too.
        if (!s) return;
        s->Stop();
    }
}

void SoundManager::ActivateSound() {
    // The field takes effect at once; the stored text is what the next Start reads. Both have to
    // change together.
    isSound = "SoundOn";
    PlayerPrefs::SetString("isSound", "SoundOn");
}

void SoundManager::DeactivateSound() {
    isSound = "SoundOff";
    PlayerPrefs::SetString("isSound", "SoundOff");
    StopAllSound();
}

// ---------------------------------------------------------------- channels

AudioSource* SoundManager::channel(int index) {
    // Only the upper bound is tested, so callers must not pass a negative index.
    AudioSource* s = index < static_cast<int>(audioSources.size()) ? audioSources[static_cast<size_t>(index)].get() : nullptr;
    if (!s && !tableWarned_) {
        tableWarned_ = true;
        Log::Warning("SoundManager on \"" + gameObject()->name() + "\": no audio source at channel " +
                     std::to_string(index) + " (the object has " + std::to_string(audioSources.size()) + " of " +
                     std::to_string(kTableSize) + "); nothing plays from there on");
    }
    return s;
}

bool SoundManager::allSilent(int from, int to) {
    for (int i = from; i <= to; ++i) {
        AudioSource* s = channel(i);
        // A missing source counts as not silent, so a caller never goes on to play from an
        // incomplete range.
        if (!s || s->isPlaying()) return false;
    }
    return true;
}

// Does not ask whether the source is already playing; callers that care test that themselves.
void SoundManager::play(int index) {
    if (AudioSource* s = channel(index)) s->Play();
}

}  // namespace game
