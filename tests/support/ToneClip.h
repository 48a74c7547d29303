#pragma once
// Audio clips made in memory for tests: a quiet tone of a given length.
#include <memory>

#include "platform/audio/Audio.h"

namespace support {

std::shared_ptr<platform::AudioClip> ToneClip(float seconds, int rate = 8000);

// `count` sources on `go`, each with `clip` and play-on-awake off, in order.
void AddSources(platform::GameObject& go, int count, const std::shared_ptr<platform::AudioClip>& clip);

}  // namespace support
