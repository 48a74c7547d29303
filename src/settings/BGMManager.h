#pragma once
// The background music: one instance for the whole run of the app. It starts or stops the music
// once, by the flag "isBGM"; later copies (the game scene loads again for every stage) remove
// their own object.
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Core.h"

namespace game {

class BGMManager : public platform::Component {
public:
    std::string BGM;
    platform::Ref<platform::AudioSource> audioSource;
    static platform::Ref<BGMManager> instance;

    void Awake() override;
    void Start() override;
};

}  // namespace game
