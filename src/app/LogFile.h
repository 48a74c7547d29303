#pragma once
// The session log: every log entry as one line "LEVEL text" in <dataDir>/ragtap.log (the previous
// session's log is kept as ragtap.previous.log), and warnings and errors also on stderr.
#include <fstream>
#include <string>

namespace app {

class LogFile {
public:
    // Throws AppError when the file cannot be created.
    LogFile(const std::string& path, bool warningsToStderr);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::ofstream out_;
    int sink_ = -1;
};

}  // namespace app
