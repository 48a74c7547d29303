#include "app/LogFile.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "app/AppError.h"
#include "platform/core/Log.h"
#include "platform/prefs/SafeFile.h"

namespace app {

namespace {
// One entry, one line: line breaks inside an entry are written as "\n".
std::string oneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c != '\r') out += c;
    }
    return out;
}
}  // namespace

LogFile::LogFile(const std::string& path, bool warningsToStderr, size_t capBytes) : path_(path), cap_(capBytes) {
    const std::string previous = path.substr(0, path.rfind(".log")) + ".previous.log";
    std::rename(path.c_str(), previous.c_str());  // fine to fail: there may be no earlier log
    std::string error;
    fd_ = platform::safefile::CreateFresh(path, error);
    if (fd_ < 0) throw AppError("cannot write the log file " + path + ": " + error);
    sink_ = platform::Log::AddSink([this, warningsToStderr](platform::LogLevel level, const std::string& text) {
        const std::string line = std::string(platform::LogLevelName(level)) + " " + oneLine(text);
        write(line + '\n');
        if (warningsToStderr && level != platform::LogLevel::Info) std::cerr << line << '\n';
    });
}

LogFile::~LogFile() {
    platform::Log::RemoveSink(sink_);
    if (fd_ >= 0) ::close(fd_);
}

void LogFile::write(const std::string& line) {
    if (full_) return;
    const std::string size = cap_ >= (1u << 20) ? std::to_string(cap_ >> 20) + " MB" : std::to_string(cap_) + " bytes";
    const std::string full = "ERROR The log is full (" + size + "); later lines are dropped\n";
    if (written_ + line.size() + full.size() > cap_) {
        full_ = true;
        platform::safefile::WriteAll(fd_, full);
        written_ += full.size();
        return;
    }
    // A failed write is not reported through the log: that would only write again.
    if (platform::safefile::WriteAll(fd_, line)) written_ += line.size();
}

}  // namespace app
