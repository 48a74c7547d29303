#pragma once
// The input script of the scripted clear: on level 1 of the shipped game the player walks up to
// the enemy and taps it until it falls (rounds of a short walk on the joystick, then a tap where
// the enemy stands on screen).
#include <string>

namespace support {

// `offset` frames later than from the boot.
std::string WalkAndTapScript(int offset = 0);

}  // namespace support
