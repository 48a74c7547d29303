/*
 * Expands shortened log text by remembering the last ordinary line and writing it again for each
 * counted repeat.
 */
#include "support/LogText.h"

#include <sstream>

namespace support {

std::string ExpandRepeats(const std::string& logText) {
    std::istringstream in(logText);
    std::string out, last;
    const std::string marker = " (the line above repeated ";
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(marker);
        if (at != std::string::npos && !last.empty()) {
            // stoll stops at the first non-digit, so "3 more times)" gives 3: with the line
            // already copied, four in total.
            const long long n = std::stoll(line.substr(at + marker.size()));
            for (long long i = 0; i < n; ++i) out += last + '\n';
            continue;
        }
        out += line + '\n';
        last = line;
    }
    return out;
}

}  // namespace support
