#include "platform/prefs/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::safefile {

namespace fs = std::filesystem;

namespace {

std::string errnoText() { return std::strerror(errno); }

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// The folder holding `path`, synced so a rename survives a crash; failures here are not fatal.
void syncFolderOf(const std::string& path) {
    std::string dir = fs::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReadResult Read(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (ec) {
            error = ec.message();
            return ReadResult::Unreadable;
        }
        return ReadResult::Missing;
    }
    if (fs::is_directory(path, ec)) {
        error = "it is a folder";
        return ReadResult::Unreadable;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = errnoText();
        return ReadResult::Unreadable;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        error = "read failed";
        return ReadResult::Unreadable;
    }
    text = ss.str();
    return ReadResult::Ok;
}

bool WriteAtomically(const std::string& path, const std::string& text, std::string& error) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + tmp + ": " + errnoText();
        return false;
    }
    bool ok = writeAll(fd, text);
    if (!ok) error = "cannot write " + tmp + ": " + errnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = "cannot flush " + tmp + ": " + errnoText();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot close " + tmp + ": " + errnoText();
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = "cannot rename " + tmp + " to " + path + ": " + errnoText();
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool MoveAside(const std::string& path, std::string& asidePath, std::string& error) {
    const std::string base = path + ".corrupt-" + timestamp();
    std::error_code ec;
    asidePath = base;
    for (int n = 1; fs::exists(asidePath, ec); ++n) asidePath = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), asidePath.c_str()) != 0) {
        error = errnoText();
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool EnsureFolder(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        error = "cannot create folder " + dir + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

}  // namespace platform::safefile
