/*
 * Turns script text into events sorted by frame: lines are parsed one by one, the events are
 * sorted, and then each finger's sequence is checked. A fault throws, so a script that is returned
 * has passed every check. The sequence check must follow the sort, because it judges events in
 * frame order.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/core/FileBytes.h"

namespace platform {

namespace {

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

template <class T> bool parseNumber(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be consumed, so "12abc" is refused instead of being read as 12.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

InputScript InputScript::Load(const std::string& path) {
    std::string text, error;
    if (!ReadFileBytes(path, text, error)) throw InputScriptError(path + ": cannot read the input script (" + error + ")");
    return Parse(text, path);
}

InputScriptEvent InputScript::parseLine(const std::string& line, const std::string& where) {
    // This always throws, so the code after a failed check never runs; w[0] to w[4] are read only
    // once there are exactly five words.
    auto fail = [&](const std::string& what) { throw InputScriptError(where + ": " + what); };
    auto w = splitWords(line);
    if (w.size() != 5)
        fail("expected FRAME FINGER PHASE X Y, found " + std::to_string(w.size()) + " fields");
    InputScriptEvent e;
    if (!parseNumber(w[0], e.frame) || e.frame < 0) fail("frame \"" + w[0] + "\" is not a whole number >= 0");
    if (!parseNumber(w[1], e.fingerId) || e.fingerId < 0)
        fail("finger \"" + w[1] + "\" is not a whole number >= 0");
    if (!ParseTouchPhase(w[2], e.phase))
        fail("unknown phase \"" + w[2] + "\" (expected Began, Moved, Stationary, Ended or Canceled)");
    float x = 0, y = 0;
    // from_chars accepts "inf" and "nan" as floats, hence the extra test.
    if (!parseNumber(w[3], x) || !std::isfinite(x)) fail("x \"" + w[3] + "\" is not a number");
    if (!parseNumber(w[4], y) || !std::isfinite(y)) fail("y \"" + w[4] + "\" is not a number");
    e.position = {x, y};
    return e;
}

InputScript InputScript::Parse(const std::string& text, const std::string& name) {
    InputScript script;
    int number = 0;
    // Lines end in LF, CRLF or a lone CR (old Mac files), all alike.
    for (size_t at = 0; at < text.size();) {
        // A last line without a line end gives npos, which is cut back to the text size.
        const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        std::string line = text.substr(at, end - at);
        // CRLF is one break: in "a\r\nb" end is 1 and the next line starts at 3. At the end of the
        // text the position goes one past the size, which ends the loop.
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        // Blank and comment lines count too, so messages give the real line number.
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (splitWords(line).empty()) continue;
        InputScriptEvent e = parseLine(line, name + ":" + std::to_string(number));
        e.line = number;
        script.events_.push_back(e);
    }
    // The sort must be stable: a Began and Ended of one finger on the same frame would fail the
    // check if swapped.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.frame < b.frame; });
    script.checkSequence(name);
    return script;
}

void InputScript::checkSequence(const std::string& name) const {
    std::map<int, bool> down;  // finger -> touching
    for (const auto& e : events_) {
        // A finger seen for the first time starts as false, not touching.
        bool& isDown = down[e.fingerId];
        auto where = name + ":" + std::to_string(e.line) + ": finger " + std::to_string(e.fingerId) + " ";
        if (e.phase == TouchPhase::Began) {
            if (isDown) throw InputScriptError(where + "begins again before it ended");
            isDown = true;
            continue;
        }
        if (!isDown)
            throw InputScriptError(where + std::string(TouchPhaseName(e.phase)) + " without a Began before it");
        // Moved and Stationary leave the finger down. A finger still down after the last event is
        // accepted.
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) isDown = false;
    }
}

}  // namespace platform
