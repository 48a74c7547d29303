/*
 * Builds the script as text, one touch per line: frame, finger, phase, x and y.
 */
#include "support/PunchScript.h"

#include <sstream>

namespace support {

std::string WalkAndTapScript(int offset) {
    struct Point {
        int x, y;
    };
    const Point taps[] = {{153, 524}, {163, 527}, {180, 505}, {160, 520}, {185, 510}, {150, 530}};
    std::ostringstream s;
    s << "# walk towards the enemy\n";
    s << offset + 31 << " 0 Began 270 200\n";
    for (int i = 32; i <= 81; ++i) s << offset + i << " 0 Moved 270 300\n";
    s << offset + 82 << " 0 Ended 270 300\n";
    s << "# walk a little, tap the enemy, again\n";
    // Rounds start 43 frames apart. With offset 0 the first walks from frame 92 to 105, taps at
    // 108 and 109, and the next begins at 135, so frame numbers keep rising.
    long long f = offset + 92;
    for (int round = 0; round < 12; ++round) {
        s << f << " 0 Began 270 200\n";
        for (int i = 1; i <= 12; ++i) s << f + i << " 0 Moved 270 300\n";
        s << f + 13 << " 0 Ended 270 300\n";
        // Six points serve twelve rounds, each used twice.
        const Point p = taps[round % 6];
        s << f + 16 << " 0 Began " << p.x << " " << p.y << "\n";
        s << f + 17 << " 0 Ended " << p.x << " " << p.y << "\n";
        f += 43;
    }
    return s.str();
}

}  // namespace support
