#pragma once
// A whole file read in one go, into a string or a byte vector sized from the file's length.
#include <algorithm>
#include <fstream>
#include <string>

namespace platform {

// False (and `out` left as read so far) when the file cannot be opened or read to its end.
template <class Bytes>
bool ReadFileBytes(const std::string& path, Bytes& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    out.resize(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size())));
}

}  // namespace platform
