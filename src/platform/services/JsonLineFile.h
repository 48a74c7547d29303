#pragma once
#include <string>

namespace platform {

// Appends one line per record to a file in the data folder, written at once so a crash keeps every
// line written so far. An empty path writes nothing; a file that cannot be opened (or is a link,
// which is never written through) is reported once and its records are only logged.
class JsonLineFile {
public:
    explicit JsonLineFile(std::string path) : path_(std::move(path)) {}
    ~JsonLineFile();
    JsonLineFile(const JsonLineFile&) = delete;
    JsonLineFile& operator=(const JsonLineFile&) = delete;
    const std::string& path() const { return path_; }
    void Append(const std::string& line);

private:
    std::string path_;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace platform
