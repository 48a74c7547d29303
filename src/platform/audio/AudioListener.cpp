/*
 * Registers the listener component, which has no fields of its own to expose.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/TypeRegistry.h"

namespace platform {

RAGTAP_COMPONENT(AudioListener, r) { (void)r; }

AudioListener::~AudioListener() = default;

}  // namespace platform
