/*
 * Reads JSON text into a json tree by recursive descent, in one forward pass without backtracking.
 * The reading methods share one cursor: each starts on the first character of its piece and on
 * success leaves the cursor just past it. A failure returns false up through every level with no
 * place or reason, and JsonParser then runs the general parser, which reports the fault or accepts
 * the text. Refusing valid input therefore costs only time, while accepting what the general
 * parser refuses, or reading it differently, would change results.
 */
#include "platform/core/JsonQuickParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

using json = nlohmann::json;

// Holds bare pointers into the caller's text, which must outlive it and stay unmodified. After a
// failure the cursor is left wherever reading stopped, so a Reader serves one attempt.
class Reader {
public:
    Reader(const std::string& text, int maxDepth)
        : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    // The whole text must be one value with optional space around it: "{} x" is refused because
    // the cursor stops at x, short of the end.
    bool Document(json& out) {
        skipSpace();
        if (!value(out, 0)) return false;
        skipSpace();
        return p_ == end_;
    }

private:
    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Does not look at what follows the word: "truex" passes here, and the caller then refuses the
    // x where it expects a comma, a closing bracket or the end.
    bool literal(const char* word, size_t n) {
        if (static_cast<size_t>(end_ - p_) < n) return false;
        for (size_t i = 0; i < n; ++i)
            if (p_[i] != word[i]) return false;
        p_ += n;
        return true;
    }

    bool value(json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return object(out, depth + 1);
            case '[': return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                if (!literal("true", 4)) return false;
                out = true;
                return true;
            case 'f':
                if (!literal("false", 5)) return false;
                out = false;
                return true;
            case 'n':
                if (!literal("null", 4)) return false;
                out = nullptr;
                return true;
            // Any other character lands here too, such as a stray ']' or a letter, and number()
            // refuses it for want of a digit.
            default: return number(out);
        }
    }

    bool object(json& out, int depth) {
        // The outermost container has depth 1, so a limit of 256 admits 256 nested containers and
        // refuses the 257th. This also bounds the recursion between value(), object() and array().
        if (depth > maxDepth_) return false;
        ++p_;  // '{'
        out = json::object();
        auto& members = *out.get_ptr<json::object_t*>();
        skipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            skipSpace();
            if (p_ == end_ || *p_ != '"') return false;
            std::string key;
            if (!string(key)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            skipSpace();
            // A repeated key keeps its last value, as the general parser does.
            json& slot = members[std::move(key)];
            if (!value(slot, depth)) return false;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                // The next round insists on a quote, so a trailing comma as in {"a":1,} is
                // refused.
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            return true;
        }
    }

    bool array(json& out, int depth) {
        if (depth > maxDepth_) return false;
        ++p_;  // '['
        out = json::array();
        auto& items = *out.get_ptr<json::array_t*>();
        skipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            skipSpace();
            // The element is added as null and filled in place. The reference from back() is used
            // only until value() returns, since the next emplace_back may move the elements. After
            // a trailing comma, as in [1,], value() meets ']' and fails.
            items.emplace_back();
            if (!value(items.back(), depth)) return false;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != ']') return false;
            ++p_;
            return true;
        }
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Reads exactly four hex digits, most significant first: "00e9" gives 14 * 16 + 9 = 233. The
    // cursor moves only when all four are valid.
    bool hex4(unsigned& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            int d = hex(p_[i]);
            if (d < 0) return false;
            out = out * 16 + static_cast<unsigned>(d);
        }
        p_ += 4;
        return true;
    }

    // Encodes one code point in one to four bytes, six bits to each trailing byte: 0x20AC becomes
    // E2 82 AC. The caller has already combined surrogate pairs and refused lone halves.
    static void appendUtf8(std::string& s, unsigned cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // One well-formed UTF-8 sequence starting at p_ (no overlong forms, no surrogates, at most
    // U+10FFFF), copied to `s`.
    bool utf8(std::string& s) {
        // Does no bounds check: b(0) relies on the caller having seen a byte, and the others are
        // read only after the length test below.
        const auto b = [this](ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const auto in = [](unsigned char c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; };
        const unsigned char c = b(0);
        ptrdiff_t n = 0;
        // Four lead bytes narrow this range: after E0 or F0 a lower second byte would be an
        // overlong form, after ED a higher one would be a surrogate, and after F4 a higher one
        // would pass U+10FFFF.
        unsigned lo = 0x80, hi = 0xBF;  // the second byte's range
        if (in(c, 0xC2, 0xDF)) n = 2;
        else if (c == 0xE0) n = 3, lo = 0xA0;
        else if (in(c, 0xE1, 0xEC) || in(c, 0xEE, 0xEF)) n = 3;
        else if (c == 0xED) n = 3, hi = 0x9F;
        else if (c == 0xF0) n = 4, lo = 0x90;
        else if (in(c, 0xF1, 0xF3)) n = 4;
        else if (c == 0xF4) n = 4, hi = 0x8F;
        else return false;
        if (end_ - p_ < n || !in(b(1), lo, hi)) return false;
        for (ptrdiff_t i = 2; i < n; ++i)
            if (!in(b(i), 0x80, 0xBF)) return false;
        s.append(p_, static_cast<size_t>(n));
        p_ += n;
        return true;
    }

    // Copies runs of plain ASCII in one append and stops only at a quote, a backslash, a control
    // character or a non-ASCII byte. Text is appended to s, so callers pass an empty string.
    bool string(std::string& s) {
        ++p_;  // '"'
        for (;;) {
            const char* run = p_;
            while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
            s.append(run, static_cast<size_t>(p_ - run));
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // JSON allows control characters in a string only as escapes, so a raw newline or tab
            // ends the attempt.
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!utf8(s)) return false;
                continue;
            }
            // A backslash.
            if (++p_ == end_) return false;
            // The increment steps past the escape letter, so for 'u' the cursor already stands on
            // the first hex digit.
            switch (*p_++) {
                case '"': s += '"'; break;
                case '\\': s += '\\'; break;
                case '/': s += '/'; break;
                case 'b': s += '\b'; break;
                case 'f': s += '\f'; break;
                case 'n': s += '\n'; break;
                case 'r': s += '\r'; break;
                case 't': s += '\t'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (!hex4(cp)) return false;
                    // A low surrogate is valid only as the second half of a pair, which the next
                    // branch consumes.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        unsigned low = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(s, cp);
                    break;
                }
                default: return false;
            }
        }
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // Checks the JSON grammar by hand before converting, because strtod also takes forms JSON
    // forbids, such as "1." or hexadecimal.
    bool number(json& out) {
        const char* start = p_;
        const char* q = p_;
        const bool negative = q != end_ && *q == '-';
        if (negative) ++q;
        if (q == end_ || !digit(*q)) return false;
        // A leading zero stands alone: in "01" the token ends after the 0, and the caller refuses
        // the 1.
        if (*q == '0') ++q;
        else
            while (q != end_ && digit(*q)) ++q;
        bool isFloat = false;
        if (q != end_ && *q == '.') {
            isFloat = true;
            ++q;
            if (q == end_ || !digit(*q)) return false;
            while (q != end_ && digit(*q)) ++q;
        }
        if (q != end_ && (*q == 'e' || *q == 'E')) {
            isFloat = true;
            ++q;
            if (q != end_ && (*q == '+' || *q == '-')) ++q;
            if (q == end_ || !digit(*q)) return false;
            while (q != end_ && digit(*q)) ++q;
        }
        p_ = q;
        if (!isFloat) {
            // Integers no 64-bit kind holds are left to the general parser.
            if (negative) {
                // Negative integers are stored as signed and the rest as unsigned, so values up to
                // 18446744073709551615 fit. The kind matters to later readers: JsonParser::ToInt
                // tests for unsigned first.
                std::int64_t v = 0;
                auto r = std::from_chars(start, q, v);
                if (r.ec != std::errc() || r.ptr != q) return false;
                out = v;
            } else {
                std::uint64_t v = 0;
                auto r = std::from_chars(start, q, v);
                if (r.ec != std::errc() || r.ptr != q) return false;
                out = v;
            }
            return true;
        }
        // Read as the general parser reads it (strtod), so every value comes out the same.
        const size_t n = static_cast<size_t>(q - start);
        char token[64];
        // Tokens of 64 characters or more do not fit with the terminator and go to the general
        // parser, however ordinary their value.
        if (n >= sizeof token) return false;
        std::memcpy(token, start, n);
        token[n] = '\0';
        char* stop = nullptr;
        const double d = std::strtod(token, &stop);
        // An overflow such as 1e999 comes back infinite and is refused. The stop check also
        // catches a locale whose decimal point is not '.', where strtod would end early and lose
        // the fraction.
        if (stop != token + n || !std::isfinite(d)) return false;
        out = d;
        return true;
    }

    const char* p_;
    const char* end_;
    int maxDepth_;
};

}  // namespace

// On failure out may hold a partly built tree, so the caller must discard it, as both
// JsonParser::Parse overloads do before the general parser starts.
bool JsonQuickParser::TryParse(const std::string& text, json& out, int maxDepth) {
    Reader reader(text, maxDepth);
    return reader.Document(out);
}

}  // namespace platform
