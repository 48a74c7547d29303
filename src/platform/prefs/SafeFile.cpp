/*
 * Reads, replaces, sets aside and appends to files, reporting failure through return values and an
 * error text. Replacing goes through a temporary file: createExclusive makes it, WriteAll fills
 * it, fsync and rename put it in place, and syncFolderOf makes the rename last. Setting aside
 * renames or copies to a name from uniqueAsideName. Descriptors returned by OpenForAppend and
 * CreateFresh belong to the caller.
 */
#include "platform/prefs/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/core/FileBytes.h"

namespace platform::safefile {

namespace fs = std::filesystem;

namespace {

// Use it straight after the failing call: a later close or unlink may overwrite errno.
std::string errnoText() { return std::strerror(errno); }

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

// The stamp counts whole seconds, so a second file in the same second gets -1, then -2; without
// that, a rename would replace the earlier one. symlink_status does not follow links, so a
// dangling link counts as taken.
std::string uniqueAsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + timestamp();
    std::error_code ec;
    std::string name = base;
    for (int n = 1; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Removes a stale file or link at `path`, then creates it exclusively: a link planted between the
// two makes the open fail rather than write through it.
int createExclusive(const std::string& path, mode_t mode) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

}  // namespace

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    // write may take less than asked: of 10 bytes it may accept 4, and the loop goes on with the
    // remaining 6. A signal before any byte was written gives EINTR and is retried.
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

ReadResult Read(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // exists also answers false when it could not look, for example without permission on the
        // folder; calling that Missing would let a save replace a file that is there.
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
    if (!fs::is_regular_file(path, ec)) {
        error = "it is not a plain file";
        return ReadResult::Unreadable;
    }
    // Bounded, and never blocking on a pipe swapped in since the look above.
    if (!ReadFileBytes(path, text, error)) {
        text.clear();
        return ReadResult::Unreadable;
    }
    return ReadResult::Ok;
}

bool WriteAtomically(const std::string& path, const std::string& text, std::string& error, mode_t mode) {
    const std::string tmp = path + ".tmp";
    int fd = createExclusive(tmp, mode);
    if (fd < 0) {
        error = "cannot create " + tmp + ": " + errnoText();
        return false;
    }
    bool ok = WriteAll(fd, text);
    if (!ok) error = "cannot write " + tmp + ": " + errnoText();
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an empty or partial file.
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
    asidePath = uniqueAsideName(path);
    if (std::rename(path.c_str(), asidePath.c_str()) != 0) {
        error = errnoText();
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool CopyAside(const std::string& path, std::string& asidePath, std::string& error) {
    std::string text;
    if (Read(path, text, error) != ReadResult::Ok) {
        if (error.empty()) error = "it is gone";
        return false;
    }
    asidePath = uniqueAsideName(path);
    int fd = ::open(asidePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + asidePath + ": " + errnoText();
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = "cannot write " + asidePath + ": " + errnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot close " + asidePath + ": " + errnoText();
    }
    if (!ok) ::unlink(asidePath.c_str());
    else syncFolderOf(path);
    return ok;
}

int OpenForAppend(const std::string& path, std::string& error) {
    // Non-blocking so a pipe planted there fails at once instead of hanging the game.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno == ELOOP ? "it is a link" : errnoText();
        return -1;
    }
    struct stat st {};
    // Checked on the open descriptor, so the answer is about the very file that will be written. A
    // link count above 1 means the same file has another name somewhere, and the text would show
    // up there too.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
        ::close(fd);
        error = "it is not a plain file of its own";
        return -1;
    }
    return fd;
}

int CreateFresh(const std::string& path, std::string& error, mode_t mode) {
    // The old file is removed before the new one exists, so unlike with WriteAtomically its
    // contents are lost even if the open fails.
    int fd = createExclusive(path, mode);
    if (fd < 0) error = errnoText();
    return fd;
}

bool EnsureFolder(const std::string& dir, std::string& error) {
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so the outcome is taken
    // from ec and a look at the folder instead.
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        error = "cannot create folder " + dir + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

}  // namespace platform::safefile
