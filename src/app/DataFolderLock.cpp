#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/AppError.h"

namespace app {

DataFolderLock::DataFolderLock(const std::string& dataDir) {
    const std::string path = PathIn(dataDir);
    // Never written, but still not opened through a link, and a pipe planted there must not block.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) throw AppError("cannot lock the data folder " + dataDir + ": " + path + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        throw AppError("cannot lock the data folder " + dataDir + ": " + path + " is not a plain file");
    }
    int rc;
    do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd_);
        if (err == EWOULDBLOCK)
            throw AppError("the data folder " + dataDir + " is in use by another game; quit that one first");
        throw AppError("cannot lock the data folder " + dataDir + ": " + std::strerror(err));
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace app
