#pragma once
// The sound-effect service found by name. Only the fist's hit request is here so far; the channel
// table comes with the audio work.
#include "platform/core/Core.h"

namespace game {

class SoundManager : public platform::Component {
public:
    // Plays the punch hit on its channel.
    void HitSound();
    // Plays one of the death sounds.
    void DeadSound();
};

}  // namespace game
