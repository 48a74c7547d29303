/*
 * Writes one log line per call, with the duration as passed in.
 */
#include "platform/services/Vibration.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

void Vibration::Vibrate(int milliseconds) { Log::Info("vibrate " + std::to_string(milliseconds) + " ms"); }

}  // namespace platform
