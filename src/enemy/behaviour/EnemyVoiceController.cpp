/*
 * Start fills a table of the object's audio sources, and every later play or stop goes through
 * voice() by position in that table. The sound setting is read again on each physics step, so
 * turning it off silences a running voice by the next step. DeadVoiceSound plays at once through
 * QuickVoiceSound or starts the DelayVoiceSound coroutine, depending on the AmecomiText value that
 * Start stored.
 */
#include "enemy/behaviour/EnemyVoiceController.h"

#include "enemy/ragdoll/RagController.h"
#include "platform/prefs/Prefs.h"
#include "settings/AudioManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EnemyVoiceController, r) {
    r.Field("audioSources", &EnemyVoiceController::audioSources)
        .Field("pitches", &EnemyVoiceController::pitches)
        .Field("audioCount", &EnemyVoiceController::audioCount)
        .Field("rc", &EnemyVoiceController::rc)
        .Field("buffer", &EnemyVoiceController::buffer)
        .Field("isDead", &EnemyVoiceController::isDead)
        .Field("isSound", &EnemyVoiceController::isSound)
        .Field("audioManager", &EnemyVoiceController::audioManager)
        .Field("AmecomiText", &EnemyVoiceController::AmecomiText)
        .Field("deadVoice", &EnemyVoiceController::deadVoice)
        .Field("ManyLaughter", &EnemyVoiceController::ManyLaughter)
        .Field("EnemyAttack", &EnemyVoiceController::EnemyAttack)
        .Method("DeadVoiceSound", &EnemyVoiceController::DeadVoiceSound)
        .Method("QuickVoiceSound", &EnemyVoiceController::QuickVoiceSound)
        .Method("StopAllSound", &EnemyVoiceController::StopAllSound);
}

namespace {

constexpr int kStoppedWhileOff = 10;  // positions 0-9
constexpr float kDeadVoiceDelay = 0.05f;

}  // namespace

void EnemyVoiceController::Start() {
    deadVoice = 0;
    EnemyAttack = PlayerPrefs::GetString("EnemyAttack");
    AmecomiText = PlayerPrefs::GetString("AmecomiText");
    isSound = PlayerPrefs::GetString("isSound");
    // Positions come from the order in which GetComponents lists the sources, so reordering them
    // on the object changes which voice each number plays.
    audioSources.clear();
    for (AudioSource* s : GetComponents<AudioSource>()) audioSources.emplace_back(s);
    ManyLaughter = PlayerPrefs::GetString("ManyLaughter");
    if (ManyLaughter == "On") {
        // The laughs at 13-15 take positions 3-5; the sources first there leave the table.
        for (int i = 3; i <= 5; ++i)
            if (AudioSource* laugh = voice(i + 10); laugh && static_cast<size_t>(i) < audioSources.size())
                audioSources[static_cast<size_t>(i)] = laugh;
    }
    // With sound off here, the sources keep their own distance and blend settings even if sound is
    // turned on later. An absent key does not stop the setup.
    if (isSound == "SoundOff") return;
    for (auto& source : audioSources) {
        ++audioCount;
        if (!source) continue;
        source->minDistance = 0.3f;
        source->maxDistance = 0.5f;
        source->spatialBlend = 1;
        source->rolloffMode = AudioRolloffMode::Logarithmic;
    }
}

void EnemyVoiceController::FixedUpdate() {
    isSound = PlayerPrefs::GetString("isSound");
    if (isSound == "SoundOff") StopAllSound();
}

// The voices want "SoundOn" exactly: an absent key keeps them quiet.
void EnemyVoiceController::DeadVoiceSound() {
    isSound = PlayerPrefs::GetString("isSound");
    if (isSound == "SoundOff") return;
    Log::Info("DeadVoiceSound");
    if (AmecomiText == "On") QuickVoiceSound();
    else StartCoroutine(DelayVoiceSound());
}

void EnemyVoiceController::QuickVoiceSound() {
    // Tests the value last stored by DeadVoiceSound or FixedUpdate; it does not read the setting
    // itself.
    if (isSound != "SoundOn") return;
    if (AudioSource* s = voice(deadVoice)) s->Play();
}

Routine EnemyVoiceController::DelayVoiceSound() {
    isSound = PlayerPrefs::GetString("isSound");
    if (isSound == "SoundOff") co_return;
    co_await WaitForSeconds{kDeadVoiceDelay};
    // FixedUpdate may have refreshed isSound during the wait, so sound turned off within those
    // 0.05 seconds cancels the voice.
    if (isSound != "SoundOn") co_return;
    // Both ends are included, so the draw gives 7, 8 or 9.
    const int position = AmecomiText == "On" ? deadVoice : Random::Int(7, 9);
    if (AudioSource* s = voice(position)) s->Play();
}

void EnemyVoiceController::StopAllSound() {
    // Positions from 10 up are not stopped here. On an object with fewer than ten sources, the
    // first missing position uses up the single warning.
    for (int i = 0; i < kStoppedWhileOff; ++i)
        if (AudioSource* s = voice(i)) s->Stop();
}

AudioSource* EnemyVoiceController::voice(int position) {
    if (position >= 0 && static_cast<size_t>(position) < audioSources.size())
        if (AudioSource* s = audioSources[static_cast<size_t>(position)].get()) return s;
    // StopAllSound runs on each physics step while sound is off, so without this flag a short
    // table would flood the log.
    if (!tableWarned_) {
        tableWarned_ = true;
        Log::Warning("EnemyVoiceController on \"" + gameObject()->name() + "\": no voice at position " +
                     std::to_string(position) + " (the object has " + std::to_string(audioSources.size()) +
                     "); skipped");
    }
    return nullptr;
}

}  // namespace game
