#pragma once
#include <fstream>
#include <string>

namespace platform {

// Appends one line per record to a file in the data folder, flushed at once so a crash keeps every
// line written so far. An empty path writes nothing; a file that cannot be opened is reported once.
class JsonLineFile {
public:
    explicit JsonLineFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    void Append(const std::string& line);

private:
    std::string path_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace platform
