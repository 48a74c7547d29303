#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Appends one line per record to a file in the data folder, written at once so a crash keeps every
// line written so far. An empty path writes nothing; a file that cannot be opened (or is a link,
// which is never written through) is reported once and its records are only logged. The records
// stand in for a service that sends and forgets, so the file is bounded: past the cap it becomes
// <name>.previous.jsonl (replacing the one before) and a fresh file goes on.
class JsonLineFile {
public:
    static constexpr size_t kDefaultCap = size_t{4} << 20;

    explicit JsonLineFile(std::string path, size_t capBytes = kDefaultCap);
    ~JsonLineFile();
    JsonLineFile(const JsonLineFile&) = delete;
    JsonLineFile& operator=(const JsonLineFile&) = delete;
    const std::string& path() const { return path_; }
    // analytics.jsonl gives analytics.previous.jsonl.
    std::string previousPath() const;
    void Append(const std::string& line);

private:
    bool open();

    std::string path_;
    size_t cap_;
    size_t size_ = 0;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace platform
