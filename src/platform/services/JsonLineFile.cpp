/*
 * Appends records to a size-capped file, opened by the first Append and then kept open with a
 * running byte count. The cap is checked before a write, so the file is changed between records
 * and a record is not split over two files. A failure to open, rename or write sets failed_, which
 * is never cleared, so later Appends return at once.
 */
#include "platform/services/JsonLineFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/prefs/SafeFile.h"

namespace platform {

JsonLineFile::JsonLineFile(std::string path, size_t capBytes) : path_(std::move(path)), cap_(capBytes) {}

JsonLineFile::~JsonLineFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::string JsonLineFile::previousPath() const {
    const size_t dot = path_.rfind(".jsonl");
    return dot == std::string::npos ? path_ + ".previous" : path_.substr(0, dot) + ".previous.jsonl";
}

bool JsonLineFile::open() {
    std::string error;
    fd_ = safefile::OpenForAppend(path_, error);
    if (fd_ < 0) {
        failed_ = true;
        Log::Error("Cannot open " + path_ + " for writing (" + error + "); its records are only logged");
        return false;
    }
    struct stat st {};
    // Counts what an earlier run left in the file, so the cap covers the whole file.
    size_ = ::fstat(fd_, &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
    return true;
}

void JsonLineFile::Append(const std::string& line) {
    if (path_.empty() || failed_) return;
    if (fd_ < 0 && !open()) return;
    const std::string record = line + '\n';
    // The size_ > 0 test lets a record larger than the cap go into an empty file. With a cap of
    // 100 and 90 bytes written, a 10-byte record (newline included) still fits and an 11-byte one
    // moves the file aside.
    if (size_ > 0 && size_ + record.size() > cap_) {
        ::close(fd_);
        fd_ = -1;
        // The records before the previous file's go.
        if (std::rename(path_.c_str(), previousPath().c_str()) != 0) {
            failed_ = true;
            Log::Error("Cannot move " + path_ + " aside to " + previousPath() + " (" + std::strerror(errno) +
                       "); its records are only logged");
            return;
        }
        if (!open()) return;
    }
    if (!safefile::WriteAll(fd_, record)) {
        failed_ = true;
        Log::Error("Cannot write to " + path_ + " (" + std::strerror(errno) + "); its records are only logged");
        return;
    }
    size_ += record.size();
}

}  // namespace platform
