#pragma once
// Sets the master volume of the mixer when it first runs.
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/core/Core.h"

namespace game {

class AudioManager : public platform::Component {
public:
    std::shared_ptr<platform::AudioMixer> audioMixer;

    void Start() override;
};

}  // namespace game
