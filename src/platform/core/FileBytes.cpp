/*
 * Opens a file by path, refuses whatever is not a regular file within a byte limit, and reads it
 * into the caller's buffer. The checks run on the descriptor already opened, so type and size
 * describe the same file that is read later. A successful OpenPlainFile hands the descriptor to
 * its caller, and ReadAndClose closes it on success and failure alike.
 */
#include "platform/core/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string sizeText(size_t bytes) {
    // Exact multiples of 1 MB print short: 67108864 gives "64 MB", while 1048577 gives "1048577
    // bytes".
    return bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0 ? std::to_string(bytes >> 20) + " MB"
                                                                       : std::to_string(bytes) + " bytes";
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe, not a plain file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a plain file";
    if (S_ISSOCK(mode)) return "it is a socket, not a plain file";
    return "it is not a plain file";
}

}  // namespace

int OpenPlainFile(const std::string& path, size_t limit, size_t& size, std::string& error) {
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENOENT ? "there is no such file" : std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // The text is taken before close, which may change errno.
        error = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) error = kindOf(st.st_mode);
    else if (static_cast<unsigned long long>(st.st_size) > limit) error = "it is larger than " + sizeText(limit);
    if (!S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        return -1;
    }
    size = static_cast<size_t>(st.st_size);
    return fd;
}

std::string PlainFileProblem(const std::string& path, size_t limit) {
    size_t size = 0;
    std::string error;
    const int fd = OpenPlainFile(path, limit, size, error);
    if (fd >= 0) ::close(fd);
    // Still empty on success, since OpenPlainFile writes it only when it fails.
    return error;
}

bool ReadAndClose(int fd, char* into, size_t size, std::string& error) {
    size_t done = 0;
    while (done < size) {
        // A read may deliver fewer bytes than asked, so each pass continues at `done`. A size of 0
        // skips the loop and succeeds.
        const ssize_t n = ::read(fd, into + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "it ended early (it shrank while being read)";
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return true;
}

}  // namespace platform
