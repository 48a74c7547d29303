#pragma once
namespace platform {

// Euler rotation tweens: Fast turns the shortest way to the target orientation; FastBeyond360
// interpolates the angles themselves, so (0, 720, 0) spins twice.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace platform
