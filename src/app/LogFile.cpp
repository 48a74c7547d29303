#include "app/LogFile.h"

#include <cstdio>
#include <iostream>

#include "app/AppError.h"
#include "platform/core/Log.h"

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

LogFile::LogFile(const std::string& path, bool warningsToStderr) : path_(path) {
    const std::string previous = path.substr(0, path.rfind(".log")) + ".previous.log";
    std::rename(path.c_str(), previous.c_str());  // fine to fail: there may be no earlier log
    out_.open(path, std::ios::trunc | std::ios::binary);
    if (!out_) throw AppError("cannot write the log file " + path);
    sink_ = platform::Log::AddSink([this, warningsToStderr](platform::LogLevel level, const std::string& text) {
        const std::string line = std::string(platform::LogLevelName(level)) + " " + oneLine(text);
        out_ << line << '\n';
        out_.flush();
        if (warningsToStderr && level != platform::LogLevel::Info) std::cerr << line << '\n';
    });
}

LogFile::~LogFile() { platform::Log::RemoveSink(sink_); }

}  // namespace app
