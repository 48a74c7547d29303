#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace platform::audio {

AudioSystem& Install(Engine& engine) {
    // Naming the types pulls their registering files (and the asset loaders) into the link.
    auto& registry = TypeRegistry::instance();
    registry.find(std::type_index(typeid(AudioSource)));
    registry.find(std::type_index(typeid(AudioListener)));
    (void)&AudioClip::Load;
    (void)&AudioMixer::Load;
    return AudioSystem::Of(engine);
}

}  // namespace platform::audio
