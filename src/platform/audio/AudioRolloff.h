#pragma once
// Distance attenuation of 3-D sound.
namespace platform {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1 };

// Gain at `distance`: 1 up to minDistance; logarithmic falls as minDistance / distance and stays at
// its maxDistance value beyond; linear reaches 0 at maxDistance.
float RolloffGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance);

}  // namespace platform
