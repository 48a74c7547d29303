#pragma once
// The session log: every log entry as one line "LEVEL text" in <dataDir>/ragtap.log (the previous
// session's log is kept as ragtap.previous.log), and warnings and errors also on stderr. The file
// stops at a cap: past it one line says the log is full and later lines are dropped, so a long
// session never takes the disk space the saves need.
#include <cstddef>
#include <string>

namespace app {

class LogFile {
public:
    static constexpr size_t kDefaultCap = 16u << 20;

    // Throws AppError when the file cannot be created.
    LogFile(const std::string& path, bool warningsToStderr, size_t capBytes = kDefaultCap);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    const std::string& path() const { return path_; }

private:
    void write(const std::string& line);

    std::string path_;
    size_t cap_;
    size_t written_ = 0;
    bool full_ = false;
    int fd_ = -1;
    int sink_ = -1;
};

}  // namespace app
