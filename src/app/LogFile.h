#pragma once
// The session log: every log entry as one line "LEVEL text" in <dataDir>/ragtap.log (the previous
// session's log is kept as ragtap.previous.log), and warnings and errors also on stderr. A run of
// identical lines is written once, then one line says how often it repeated. Past a cap the log
// rotates: the file becomes ragtap.previous.log and a fresh one goes on, so a long session keeps
// its latest lines (errors included) in at most twice the cap, never the disk space the saves need.
#include <cstddef>
#include <string>

#include "platform/core/Log.h"

namespace app {

class LogFile {
public:
    static constexpr size_t kDefaultCap = 16u << 20;
    // A long run of one line still shows now and then that it goes on.
    static constexpr long long kRepeatsPerNote = 100000;

    // Throws AppError when the file cannot be created.
    LogFile(const std::string& path, bool warningsToStderr, size_t capBytes = kDefaultCap);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    const std::string& path() const { return path_; }

private:
    void entry(platform::LogLevel level, const std::string& text);
    void flushRepeats();
    void write(const std::string& line);
    void rotate();

    std::string path_;
    std::string previous_;
    size_t cap_;
    size_t written_ = 0;
    int fd_ = -1;
    int sink_ = -1;
    std::string last_;        // the last line written, to spot repeats
    long long repeats_ = 0;   // of last_, not yet written
};

}  // namespace app
