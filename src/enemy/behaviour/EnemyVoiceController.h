#pragma once
// An enemy's voices: the audio sources of its own object. They are made 3-D when the enemy is set
// up (unless sound is off), three of them swap for the laughs under "ManyLaughter", and the first
// ten keep still while sound is off. The dead voice has no caller in code; scenes may bind it.
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Core.h"

namespace game {

class AudioManager;
class RagController;

class EnemyVoiceController : public platform::Component {
public:
    std::vector<platform::Ref<platform::AudioSource>> audioSources;
    std::vector<float> pitches;
    int audioCount = 0;
    platform::Ref<RagController> rc;
    int buffer = 0;
    int isDead = 0;
    std::string isSound;
    platform::Ref<AudioManager> audioManager;
    std::string AmecomiText;
    int deadVoice = 0;
    std::string ManyLaughter;
    std::string EnemyAttack;

    void Start() override;
    void FixedUpdate() override;

    void DeadVoiceSound();
    void QuickVoiceSound();
    platform::Routine DelayVoiceSound();
    void StopAllSound();

private:
    // The source at a table position, or nullptr (with one warning) past the table's end.
    platform::AudioSource* voice(int position);
    bool tableWarned_ = false;
};

}  // namespace game
