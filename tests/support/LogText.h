#pragma once
#include <string>

namespace support {

// A log file's text as it was logged: each "(the line above repeated N more times)" the log wrote
// for a run of identical lines becomes those N lines again.
std::string ExpandRepeats(const std::string& logText);

}  // namespace support
