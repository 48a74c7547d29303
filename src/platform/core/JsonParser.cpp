#include "platform/core/JsonParser.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/JsonQuickParser.h"

namespace platform {

namespace {

using json = nlohmann::json;

constexpr size_t kMaxMessage = 160;

std::string cut(std::string s, size_t max) {
    if (s.size() > max) s = s.substr(0, max - 3) + "...";
    return s;
}

// Builds the document from parser events, knowing at every step where in it the parser is.
class Builder {
public:
    explicit Builder(json& root) : root_(root) {}

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const json::string_t& text) {
        // The parser reads an integer beyond 64 bits as a double: it is an integer none can hold.
        if (tooLarge && text.find_first_of(".eE") == std::string::npos) tooLarge->push_back(pointer());
        return put(v);
    }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool key(json::string_t& k) {
        levels_.back().key = std::move(k);
        levels_.back().hasKey = true;
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        overflow = e.id == 406;  // "number overflow parsing ..."
        // The position counts the character the parser stopped at as read.
        fail(position > 0 ? position - 1 : 0, JsonParser::ShortWhat(e));
        return false;
    }

    bool failed() const { return failed_; }
    JsonParser::Fault fault;
    size_t failedAt = 0;
    bool tooDeep = false;
    bool overflow = false;
    std::vector<std::string>* tooLarge = nullptr;

private:
    struct Level {
        json* container;
        std::string key;  // of the member being read, in an object
        bool hasKey = false;
    };

    // The pointer of the value being read, made only for a fault: each level's step is the last
    // element of an array (the next one at the top) or the member being read of an object.
    std::string pointer() const {
        std::string p;
        for (size_t i = 0; i < levels_.size(); ++i) {
            const Level& level = levels_[i];
            const bool top = i + 1 == levels_.size();
            if (level.container->is_array()) p = JsonParser::Child(p, level.container->size() - (top ? 0 : 1));
            else if (level.hasKey) p = JsonParser::Child(p, level.key);
        }
        return p;
    }
    void fail(size_t position, std::string what) {
        if (failed_) return;
        failed_ = true;
        failedAt = position;
        fault.pointer = pointer();
        fault.what = std::move(what);
    }
    json* put(json v) {
        if (levels_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Level& top = levels_.back();
        if (top.container->is_array()) {
            top.container->push_back(std::move(v));
            return &top.container->back();
        }
        json& slot = (*top.container)[top.key];
        slot = std::move(v);
        return &slot;
    }
    bool open(json container) {
        if (static_cast<int>(levels_.size()) >= JsonParser::kMaxDepth) {
            tooDeep = true;
            fail(0, "nested deeper than " + std::to_string(JsonParser::kMaxDepth) + " levels");
            return false;
        }
        json* slot = put(std::move(container));
        levels_.push_back({slot, {}, false});
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }

    json& root_;
    std::vector<Level> levels_;
    bool failed_ = false;
};

void locate(const std::string& text, size_t offset, JsonParser::Fault& fault) {
    if (offset > text.size()) offset = text.size();
    fault.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++fault.line;
            lineStart = i + 1;
        }
    fault.column = offset - lineStart + 1;
}

// The first opening bracket deeper than the limit.
size_t tooDeepOffset(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonParser::kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

}  // namespace

std::string JsonParser::Fault::Text() const {
    std::string s = "line " + std::to_string(line) + ", column " + std::to_string(column);
    if (!pointer.empty()) s += " (at " + cut(pointer, kMaxMessage) + ")";
    return s + ": " + what;
}

bool JsonParser::Parse(const std::string& text, json& out, Fault& fault) {
    json doc;
    if (JsonQuickParser::TryParse(text, doc, kMaxDepth)) {
        out = std::move(doc);
        return true;
    }
    doc = json();
    Builder builder(doc);
    bool ok = json::sax_parse(text, &builder, json::input_format_t::json, true, false) && !builder.failed();
    if (ok) {
        out = std::move(doc);
        return true;
    }
    fault = builder.fault;
    locate(text, builder.tooDeep ? tooDeepOffset(text) : builder.failedAt, fault);
    return false;
}

bool JsonParser::Parse(const std::string& text, json& out, Fault& fault, std::vector<std::string>& tooLarge) {
    constexpr int kMaxOverflows = 64;  // past that the file is not worth mending
    auto isNumberChar = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; };
    tooLarge.clear();
    // Well-formed text holds no number too large for its kind.
    if (json doc; JsonQuickParser::TryParse(text, doc, kMaxDepth)) {
        out = std::move(doc);
        return true;
    }
    std::string mended = text;
    for (int round = 0;; ++round) {
        json doc;
        Builder builder(doc);
        std::vector<std::string> found;
        builder.tooLarge = &found;
        bool ok = json::sax_parse(mended, &builder, json::input_format_t::json, true, false) && !builder.failed();
        if (ok) {
            tooLarge.insert(tooLarge.end(), found.begin(), found.end());
            out = std::move(doc);
            return true;
        }
        if (!builder.overflow || round >= kMaxOverflows || mended.empty()) {
            fault = builder.fault;
            // Places in a mended text are those of the original up to the first mended number.
            locate(tooLarge.empty() ? text : mended, builder.tooDeep ? tooDeepOffset(mended) : builder.failedAt, fault);
            return false;
        }
        // The parser stopped on the number's last character: write null in its place and go on.
        size_t end = std::min(builder.failedAt, mended.size() - 1);
        while (end > 0 && !isNumberChar(mended[end])) --end;
        size_t start = end;
        while (start > 0 && isNumberChar(mended[start - 1])) --start;
        if (!isNumberChar(mended[end])) {
            fault = builder.fault;
            locate(mended, builder.failedAt, fault);
            return false;
        }
        mended.replace(start, end + 1 - start, "null");
        tooLarge.push_back(builder.fault.pointer);
    }
}

json JsonParser::ParseAsset(const std::string& text, const std::string& file) {
    json doc;
    Fault fault;
    if (!Parse(text, doc, fault)) throw AssetError(file + ": not valid JSON at " + fault.Text());
    return doc;
}

bool JsonParser::ToFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Up to half an ulp past the largest float still rounds to it.
    const double max = std::numeric_limits<float>::max();
    if (std::fabs(d) >= max + std::ldexp(1.0, 103)) return false;
    out = static_cast<float>(std::clamp(d, -max, max));
    return true;
}

bool JsonParser::ToInt(const json& j, int& out) {
    if (j.is_number_unsigned()) {
        if (j.get<json::number_unsigned_t>() > static_cast<json::number_unsigned_t>(INT_MAX)) return false;
    } else if (!j.is_number_integer() || j.get<json::number_integer_t>() < INT_MIN ||
               j.get<json::number_integer_t>() > INT_MAX) {
        return false;
    }
    out = static_cast<int>(j.get<json::number_integer_t>());
    return true;
}

std::string JsonParser::Preview(const json& j) {
    constexpr size_t kMaxShown = 40;
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        return json(s.size() > kMaxShown ? s.substr(0, kMaxShown - 3) + "..." : s)
            .dump(-1, ' ', false, json::error_handler_t::replace);
    }
    if (!j.is_structured()) return j.dump();
    // A few plain values are shown as written; anything bigger by its size.
    bool small = j.size() <= 8;
    for (auto it = j.begin(); small && it != j.end(); ++it)
        small = !it->is_structured() && !(it->is_string() && it->get_ref<const std::string&>().size() > 16);
    if (small) return cut(j.dump(-1, ' ', false, json::error_handler_t::replace), kMaxShown);
    return j.is_array() ? "a list of " + std::to_string(j.size()) + " values"
                        : "an object of " + std::to_string(j.size()) + " members";
}

std::string JsonParser::ShortWhat(const std::exception& e) {
    std::string s = e.what();
    if (s.rfind("[json.exception.", 0) == 0) {
        if (size_t close = s.find("] "); close != std::string::npos) s = s.substr(close + 2);
        // The parser's own place is byte-counted; callers give the line and column.
        if (s.rfind("parse error", 0) == 0)
            if (size_t colon = s.find(": "); colon != std::string::npos) s = s.substr(colon + 2);
    }
    return cut(s, kMaxMessage);
}

// Every object, component and field built from scene data takes its pointer: one allocation each.
std::string JsonParser::Child(const std::string& base, const std::string& key) {
    size_t escapes = 0;
    for (char c : key) escapes += c == '~' || c == '/';
    std::string out;
    out.reserve(base.size() + 1 + key.size() + escapes);
    out += base;
    out += '/';
    if (escapes == 0) {
        out += key;
        return out;
    }
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string JsonParser::Child(const std::string& base, size_t index) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    std::string out;
    out.reserve(base.size() + 1 + static_cast<size_t>(end - digits));
    out += base;
    out += '/';
    out.append(digits, static_cast<size_t>(end - digits));
    return out;
}

}  // namespace platform
