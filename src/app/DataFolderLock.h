#pragma once
// One game per data folder: an advisory lock (flock) on <dataDir>/ragtap.lock, held for the whole
// run. Two games on one folder would each save their own copy of the progress over the other's.
#include <string>

namespace app {

class DataFolderLock {
public:
    // Throws AppError when another game holds the folder, or the lock file cannot be used.
    explicit DataFolderLock(const std::string& dataDir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    static std::string PathIn(const std::string& dataDir) { return dataDir + "/ragtap.lock"; }

private:
    int fd_ = -1;
};

}  // namespace app
