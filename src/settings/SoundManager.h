#pragma once
// The sound-effect service of the game scene, found by the object name "SoundManager". The audio
// sources of its own object form a fixed channel table (see the table in SoundManager.cpp); each
// kind of sound has one operation, and every one that plays is silenced while the switch reads
// "SoundOff".
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Core.h"

namespace game {

class AudioManager;

class SoundManager : public platform::Component {
public:
    std::vector<platform::Ref<platform::AudioSource>> audioSources;
    int touchBuffer = 0;
    std::string isSound;
    platform::Ref<AudioManager> audioManager;
    int swooshBuffer = 0;
    int hitBuffer = 0;

    void Start() override;
    void FixedUpdate() override;

    void HitSound();
    void TouchSound();
    void DeadSound();
    void EnemyOuchSound();
    void WalkSound();
    void StopWalkSound();
    void PauseWalkSound();
    void ResumeWalkSound();
    void NewGrabSound();
    void TouchObjectSound();
    // `velocity`: the speed of the motion; only above 0.5 it sounds.
    void SwoooshSound(float velocity);
    void TakingPhotoSound();
    void BodyHitSound();
    void CounterSound();
    void EnemyAttackVoice();
    void StopAllSound();
    void ActivateSound();
    void DeactivateSound();

private:
    bool muted() const { return isSound == "SoundOff"; }
    // The source at `index`, or nullptr (with one warning per scene load) past the table's end.
    platform::AudioSource* channel(int index);
    // Each of [from, to] exists and is silent.
    bool allSilent(int from, int to);
    void play(int index);
    bool tableWarned_ = false;
};

}  // namespace game
