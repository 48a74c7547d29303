#include "platform/services/JsonLineFile.h"

#include "platform/core/Log.h"

namespace platform {

void JsonLineFile::Append(const std::string& line) {
    if (path_.empty() || failed_) return;
    if (!out_.is_open()) {
        out_.open(path_, std::ios::app | std::ios::binary);
        if (!out_) {
            failed_ = true;
            Log::Error("Cannot open " + path_ + " for writing; its records are only logged");
            return;
        }
    }
    out_ << line << '\n';
    out_.flush();
    if (!out_) {
        failed_ = true;
        Log::Error("Cannot write to " + path_ + "; its records are only logged");
    }
}

}  // namespace platform
