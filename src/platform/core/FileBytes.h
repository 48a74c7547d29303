#pragma once
// A whole file read in one go, into a string or a byte vector sized from the file's length. Only a
// plain file (links to one are fine) no larger than a limit is read: a pipe, a device or a folder in
// its place is refused at once, so a planted FIFO cannot hang the game nor /dev/zero fill its memory.
#include <cstddef>
#include <string>

namespace platform {

// Far past the largest asset the game ships; a file larger than this is not one of ours.
constexpr size_t kMaxFileBytes = size_t{64} << 20;

// A descriptor open for reading and the file's size, or -1 with `error` saying why ("it is a pipe,
// not a plain file", "it is larger than 64 MB", ...). Never blocks.
int OpenPlainFile(const std::string& path, size_t limit, size_t& size, std::string& error);
// Empty when `path` is a plain file of at most `limit` bytes, else why not.
std::string PlainFileProblem(const std::string& path, size_t limit = kMaxFileBytes);
// Reads `size` bytes from `fd` and closes it; false with `error` on a failed or short read.
bool ReadAndClose(int fd, char* into, size_t size, std::string& error);

// False, with `error`, when the file cannot be opened or read to its end, or is no plain file.
template <class Bytes>
bool ReadFileBytes(const std::string& path, Bytes& out, std::string& error, size_t limit = kMaxFileBytes) {
    size_t size = 0;
    const int fd = OpenPlainFile(path, limit, size, error);
    if (fd < 0) return false;
    out.resize(size);
    return ReadAndClose(fd, reinterpret_cast<char*>(out.data()), size, error);
}

}  // namespace platform
