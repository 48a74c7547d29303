#pragma once
// A recorded play session: one touch event a line, "FRAME FINGER PHASE X Y" (frame counted from 0
// at boot, finger id >= 0, phase Began/Moved/Stationary/Ended/Canceled, pixels from the
// bottom-left), "#" starts a comment. Lines need not be sorted by frame; each finger's events
// must make sense in frame order (Began first, nothing after Ended until the next Began).
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/Touch.h"

namespace platform {

// "<file>:<line>: <what is wrong>".
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct InputScriptEvent {
    long long frame = 0;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    int line = 0;  // where it came from, for messages
};

class InputScript {
public:
    // Throws InputScriptError naming the file (and line) for an unreadable file or a bad line.
    static InputScript Load(const std::string& path);
    // `name` stands for the file in messages.
    static InputScript Parse(const std::string& text, const std::string& name);

    // Sorted by frame; events of one frame keep their file order.
    const std::vector<InputScriptEvent>& events() const { return events_; }

private:
    static InputScriptEvent parseLine(const std::string& line, const std::string& where);
    void checkSequence(const std::string& name) const;
    std::vector<InputScriptEvent> events_;
};

}  // namespace platform
