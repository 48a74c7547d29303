#include "platform/services/JsonLineFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/prefs/SafeFile.h"

namespace platform {

JsonLineFile::~JsonLineFile() {
    if (fd_ >= 0) ::close(fd_);
}

void JsonLineFile::Append(const std::string& line) {
    if (path_.empty() || failed_) return;
    if (fd_ < 0) {
        std::string error;
        fd_ = safefile::OpenForAppend(path_, error);
        if (fd_ < 0) {
            failed_ = true;
            Log::Error("Cannot open " + path_ + " for writing (" + error + "); its records are only logged");
            return;
        }
    }
    if (!safefile::WriteAll(fd_, line + '\n')) {
        failed_ = true;
        Log::Error("Cannot write to " + path_ + " (" + std::strerror(errno) + "); its records are only logged");
    }
}

}  // namespace platform
