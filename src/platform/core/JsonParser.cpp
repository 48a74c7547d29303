#include "platform/core/JsonParser.h"

#include <vector>

#include "platform/core/Asset.h"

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
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool key(json::string_t& k) {
        key_ = k;
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // The position counts the character the parser stopped at as read.
        fail(position > 0 ? position - 1 : 0, JsonParser::ShortWhat(e));
        return false;
    }

    bool failed() const { return failed_; }
    JsonParser::Fault fault;
    size_t failedAt = 0;
    bool tooDeep = false;

private:
    std::string pointer() const {
        std::string p;
        for (const std::string& s : path_) p += s;
        if (!stack_.empty()) {
            const json& top = *stack_.back();
            p = top.is_array() ? JsonParser::Child(p, top.size()) : JsonParser::Child(p, key_);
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
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        json& slot = top[key_];
        slot = std::move(v);
        return &slot;
    }
    bool open(json container) {
        if (static_cast<int>(stack_.size()) >= JsonParser::kMaxDepth) {
            tooDeep = true;
            fail(0, "nested deeper than " + std::to_string(JsonParser::kMaxDepth) + " levels");
            return false;
        }
        std::string segment;
        if (!stack_.empty()) {
            const json& top = *stack_.back();
            segment = top.is_array() ? JsonParser::Child("", top.size()) : JsonParser::Child("", key_);
        }
        json* slot = put(std::move(container));
        stack_.push_back(slot);
        path_.push_back(std::move(segment));
        return true;
    }
    bool close() {
        stack_.pop_back();
        path_.pop_back();
        return true;
    }

    json& root_;
    std::vector<json*> stack_;
    std::vector<std::string> path_;
    std::string key_;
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

json JsonParser::ParseAsset(const std::string& text, const std::string& file) {
    json doc;
    Fault fault;
    if (!Parse(text, doc, fault)) throw AssetError(file + ": not valid JSON at " + fault.Text());
    return doc;
}

std::string JsonParser::Preview(const json& j) {
    switch (j.type()) {
        case json::value_t::object: return "an object of " + std::to_string(j.size()) + " members";
        case json::value_t::array: return "a list of " + std::to_string(j.size()) + " values";
        case json::value_t::string: {
            const std::string& s = j.get_ref<const std::string&>();
            return json(s.size() > 40 ? s.substr(0, 37) + "..." : s)
                .dump(-1, ' ', false, json::error_handler_t::replace);
        }
        default: return j.dump();
    }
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

std::string JsonParser::Child(const std::string& base, const std::string& key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return base + "/" + escaped;
}

std::string JsonParser::Child(const std::string& base, size_t index) { return base + "/" + std::to_string(index); }

}  // namespace platform
