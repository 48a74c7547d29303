/*
 * Passes each log line to every registered sink, in the order the sinks were added. The sinks live
 * in one process-wide table, and adding, removing, clearing and writing all take its mutex. Sinks
 * run while that mutex is held, so a sink must not call back into Log. A capture registers a sink
 * that appends to its own list and removes it in its destructor, so the stored pointer does not
 * outlive the object.
 */
#include "platform/core/Log.h"

#include <mutex>
#include <utility>

namespace platform {

namespace {
struct SinkTable {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    // Ids only count up, even after a clear, so removing a stale id finds nothing instead of
    // dropping someone else's sink.
    int nextId = 1;
};
SinkTable& table() {
    // Built on first use, so static constructors elsewhere can already log.
    static SinkTable t;
    return t;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARNING";
        case LogLevel::Error: return "ERROR";
    }
    return "INFO";
}

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    for (auto& [id, sink] : t.sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    int id = t.nextId++;
    t.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    std::erase_if(t.sinks, [id](const auto& s) { return s.first == id; });
}

void Log::ClearSinks() {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.sinks.clear();
}

LogCapture::LogCapture() {
    sink_ = Log::AddSink([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace platform
