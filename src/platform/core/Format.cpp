// C#-style composite formatting with the invariant culture ('.' decimal point, ',' groups).
// Numbers with a fixed number of decimals are rounded half away from zero on their shortest
// round-trip digits, so 1.005f with F2 gives "1.01" (as the value was written, and as Mono prints it).
#include "platform/core/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Keeps every standard precision small enough for the fixed buffer of the E format.
constexpr int kMaxPrecision = 99;

// An unsigned decimal number split at the point.
struct Decimal {
    // May stay set on a value that rounds to zero; Compose then drops the sign, so -0.001 with two
    // decimals gives "0.00".
    bool negative = false;
    // Holds at least one digit. Compose compares it with exactly "0" to recognise an empty integer
    // part.
    std::string intDigits = "0";
    std::string fracDigits;
};

bool IsAllZero(const Decimal& d) {
    return std::all_of(d.intDigits.begin(), d.intDigits.end(), [](char c) { return c == '0'; }) &&
           std::all_of(d.fracDigits.begin(), d.fracDigits.end(), [](char c) { return c == '0'; });
}

// Expects an optional '-', digits and an optional point, with no exponent: "-12.5" becomes
// negative, "12" and "5". Without a point, `dot` equals `e` and the fraction stays empty.
Decimal ParseFixed(const char* b, const char* e) {
    Decimal d;
    if (b < e && *b == '-') {
        d.negative = true;
        ++b;
    }
    const char* dot = std::find(b, e, '.');
    d.intDigits.assign(b, dot);
    if (d.intDigits.empty()) d.intDigits = "0";
    if (dot < e) d.fracDigits.assign(dot + 1, e);
    return d;
}

// Shortest round-trip digits of a finite value, in fixed notation.
Decimal ShortestDecimal(double v, bool asFloat) {
    // Fixed notation gets long at the extremes: the largest double has 309 integer digits, and
    // tiny ones need over 320 decimals.
    char buf[512];
    // The cast back to float matters: 0.1f printed as a double would give 0.10000000149011612
    // instead of 0.1.
    const auto res = asFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::fixed)
                             : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ParseFixed(buf, res.ptr);
}

Decimal IntDecimal(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negating in unsigned arithmetic also covers INT64_MIN, whose magnitude does not fit in
    // int64_t.
    const uint64_t mag = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    d.intDigits = std::to_string(mag);
    return d;
}

// Round to `decimals` fraction digits, half away from zero.
void RoundTo(Decimal& d, int decimals) {
    const size_t p = static_cast<size_t>(decimals);
    if (d.fracDigits.size() <= p) {
        d.fracDigits.append(p - d.fracDigits.size(), '0');
        return;
    }
    // The first dropped digit alone decides, and the sign plays no part, which makes halves go
    // away from zero. 1.005 to two decimals drops the '5', so "00" becomes "01".
    const bool up = d.fracDigits[p] >= '5';
    d.fracDigits.resize(p);
    if (!up) return;
    // The carry runs leftwards through the nines and stops at the first other digit. 9.96 to one
    // decimal turns the fraction "9" into "0", then the integer "9" into "0".
    for (size_t i = d.fracDigits.size(); i-- > 0;) {
        if (d.fracDigits[i] != '9') {
            ++d.fracDigits[i];
            return;
        }
        d.fracDigits[i] = '0';
    }
    for (size_t i = d.intDigits.size(); i-- > 0;) {
        if (d.intDigits[i] != '9') {
            ++d.intDigits[i];
            return;
        }
        d.intDigits[i] = '0';
    }
    // Reached only when every remaining digit was a nine, so the number grows by one digit: 9.96
    // ends as "10.0".
    d.intDigits.insert(d.intDigits.begin(), '1');
}

// Multiply by 10^k (k >= 0) by moving the point.
void ShiftLeft(Decimal& d, int k) {
    for (int i = 0; i < k; ++i) {
        if (d.fracDigits.empty()) {
            d.intDigits.push_back('0');
        } else {
            d.intDigits.push_back(d.fracDigits.front());
            d.fracDigits.erase(d.fracDigits.begin());
        }
    }
    // Moving digits over from 0.05 leaves "005"; the leading zeros must go, or Grouped would count
    // them and place commas among them.
    const size_t nz = d.intDigits.find_first_not_of('0');
    d.intDigits = nz == std::string::npos ? "0" : d.intDigits.substr(nz);
}

// Divide by 10^k (k >= 0) by moving the point.
void ShiftRight(Decimal& d, int k) {
    for (int i = 0; i < k; ++i) {
        // The last integer digit moves over and leaves "0" behind, so further steps insert zeros:
        // 5 shifted by three becomes 0.005.
        if (d.intDigits.size() <= 1) {
            d.fracDigits.insert(d.fracDigits.begin(), d.intDigits.empty() ? '0' : d.intDigits.back());
            d.intDigits = "0";
        } else {
            d.fracDigits.insert(d.fracDigits.begin(), d.intDigits.back());
            d.intDigits.pop_back();
        }
    }
}

std::string Grouped(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: 1234567 gets one
        // before the '2' and one before the '5'.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string Compose(const Decimal& d, bool group, bool keepEmptyInt = true) {
    std::string out;
    if (d.negative && !IsAllZero(d)) out.push_back('-');
    // With keepEmptyInt false a zero integer part vanishes: 0.5 under "#.##" gives ".5", and 0
    // under "#" gives an empty string.
    if (keepEmptyInt || d.intDigits != "0") out += group ? Grouped(d.intDigits) : d.intDigits;
    if (!d.fracDigits.empty()) {
        out.push_back('.');
        out += d.fracDigits;
    }
    return out;
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

std::string ShortestText(double v, bool asFloat) {
    if (!std::isfinite(v)) return NonFinite(v);
    return Compose(ShortestDecimal(v, asFloat), false);
}

// Parses a standard fmt "L" or "Ldd"; precision is -1 when absent.
bool ParseStandard(const std::string& fmt, char& letter, int& precision) {
    if (fmt.empty() || !std::isalpha(static_cast<unsigned char>(fmt[0]))) return false;
    letter = fmt[0];
    precision = -1;
    if (fmt.size() == 1) return true;
    long p = 0;
    for (size_t i = 1; i < fmt.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(fmt[i]))) return false;
        // Capping at every step keeps `p` from overflowing, however many digits follow the letter.
        p = std::min<long>(p * 10 + (fmt[i] - '0'), kMaxPrecision);
    }
    precision = static_cast<int>(p);
    return true;
}

// Custom numeric patterns made of '0', '#', ',' and one '.', e.g. "0.00", "#,##0", "0.#".
bool RenderCustom(const std::string& fmt, Decimal d, std::string& out) {
    if (fmt.find_first_not_of("0#,.") != std::string::npos) return false;
    if (fmt.find_first_of("0#") == std::string::npos) return false;
    const size_t dot = fmt.find('.');
    if (dot != std::string::npos && fmt.find('.', dot + 1) != std::string::npos) return false;
    std::string intPart = fmt.substr(0, dot);
    std::string fracPart = dot == std::string::npos ? "" : fmt.substr(dot + 1);
    fracPart.erase(std::remove(fracPart.begin(), fracPart.end(), ','), fracPart.end());
    int scale = 0;  // trailing commas divide by 1000 each
    // Only commas at the end of the integer part scale; 1234567 under "0,," is shifted by six
    // places and prints "1".
    while (!intPart.empty() && intPart.back() == ',') {
        intPart.pop_back();
        ++scale;
    }
    // A comma left between the digits switches on grouping by threes, wherever it stands.
    const bool group = intPart.find(',') != std::string::npos;
    intPart.erase(std::remove(intPart.begin(), intPart.end(), ','), intPart.end());
    const size_t firstZero = intPart.find('0');
    // Every position from the first '0' rightwards is mandatory: "##00" asks for at least two
    // integer digits.
    const size_t minInt = firstZero == std::string::npos ? 0 : intPart.size() - firstZero;
    const size_t lastZero = fracPart.rfind('0');
    // Decimals up to the last '0' are kept, later ones only when they are not trailing zeros:
    // under "0.0#", 1.5 stays "1.5" and 1 gives "1.0".
    const size_t minDec = lastZero == std::string::npos ? 0 : lastZero + 1;

    // Scaling must come before rounding, which applies to the digits shown: 1996 under "0,.0"
    // becomes 1.996 and then "2.0".
    ShiftRight(d, 3 * scale);
    RoundTo(d, static_cast<int>(fracPart.size()));
    while (d.fracDigits.size() > minDec && d.fracDigits.back() == '0') d.fracDigits.pop_back();
    // Padding waits until after rounding, since a carry can add an integer digit.
    if (d.intDigits.size() < minInt) d.intDigits.insert(0, minInt - d.intDigits.size(), '0');
    out = Compose(d, group, minInt > 0);
    return true;
}

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    // Continuation bytes (binary 10xxxxxx) are skipped, so a two-byte letter counts as one when
    // FormatList pads.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string FormatFixed(float v, int decimals) {
    // NaN and infinities must leave here, because their text has no digits for ParseFixed to
    // split.
    if (!std::isfinite(v)) return NonFinite(v);
    Decimal d = ShortestDecimal(v, true);
    // A negative count is treated as zero decimals.
    RoundTo(d, std::clamp(decimals, 0, kMaxPrecision));
    return Compose(d, false);
}

std::string FormatFixed(double v, int decimals) {
    if (!std::isfinite(v)) return NonFinite(v);
    Decimal d = ShortestDecimal(v, false);
    RoundTo(d, std::clamp(decimals, 0, kMaxPrecision));
    return Compose(d, false);
}

std::string ToText(float v) { return ShortestText(v, true); }
std::string ToText(double v) { return ShortestText(v, false); }

std::string FormatArg::Render(const std::string& fmt) const {
    if (kind_ == Kind::Text) return s_;
    const bool isInt = kind_ == Kind::Int;
    const bool asFloat = kind_ == Kind::Float;
    auto plain = [&]() { return isInt ? std::to_string(i_) : ShortestText(d_, asFloat); };
    if (fmt.empty()) return plain();
    if (!isInt && !std::isfinite(d_)) return NonFinite(d_);
    auto decimal = [&]() { return isInt ? IntDecimal(i_) : ShortestDecimal(d_, asFloat); };

    char letter = 0;
    int precision = -1;
    // Anything but a letter followed by digits is tried as a custom pattern; if that fails too,
    // the plain text is returned and no error raised.
    if (!ParseStandard(fmt, letter, precision)) {
        std::string out;
        if (RenderCustom(fmt, decimal(), out)) return out;
        return plain();
    }
    switch (letter) {
        case 'F': case 'f':
        case 'N': case 'n': {
            Decimal d = decimal();
            RoundTo(d, precision < 0 ? 2 : precision);
            return Compose(d, letter == 'N' || letter == 'n');
        }
        case 'D': case 'd': {
            if (!isInt) return plain();
            Decimal d = IntDecimal(i_);
            // The precision counts digits and not the sign: -5 with D3 gives "-005".
            if (precision > 0 && d.intDigits.size() < static_cast<size_t>(precision))
                d.intDigits.insert(0, static_cast<size_t>(precision) - d.intDigits.size(), '0');
            return Compose(d, false);
        }
        case 'X': case 'x': {
            if (!isInt) return plain();
            // Values in the 32-bit range print as 32 bits, so -1 with "x" gives "ffffffff"; others
            // use all 64 bits.
            const uint64_t bits = (i_ >= INT32_MIN && i_ <= INT32_MAX)
                                      ? static_cast<uint64_t>(static_cast<uint32_t>(static_cast<int32_t>(i_)))
                                      : static_cast<uint64_t>(i_);
            char buf[32];
            const auto res = std::to_chars(buf, buf + sizeof buf, bits, 16);
            std::string out(buf, res.ptr);
            if (letter == 'X') std::transform(out.begin(), out.end(), out.begin(), [](char c) {
                    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                });
            if (precision > 0 && out.size() < static_cast<size_t>(precision))
                out.insert(0, static_cast<size_t>(precision) - out.size(), '0');
            return out;
        }
        case 'P': case 'p': {
            Decimal d = decimal();
            // Shifting first makes the precision apply to the percentage: 0.256 with P1 becomes
            // 25.6 and prints "25.6 %".
            ShiftLeft(d, 2);
            RoundTo(d, precision < 0 ? 2 : precision);
            return Compose(d, true) + " %";
        }
        case 'E': case 'e': {
            const double v = isInt ? static_cast<double>(i_) : d_;
            const int p = precision < 0 ? 6 : precision;
            char buf[160];
            // Here to_chars rounds the exact binary value itself, unlike the other formats, which
            // round the shortest digits through RoundTo.
            const auto res = asFloat
                                  ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific, p)
                                  : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, p);
            std::string s(buf, res.ptr);
            const size_t ep = s.find('e');
            if (ep == std::string::npos) return s;
            std::string mantissa = s.substr(0, ep);
            const char sign = s[ep + 1] == '-' ? '-' : '+';
            // to_chars writes at least two exponent digits; the loop below pads to three, so
            // 1234.5 with E2 gives "1.23E+003".
            std::string exp = s.substr(ep + 2);
            while (exp.size() < 3) exp.insert(exp.begin(), '0');
            return mantissa + (letter == 'E' ? "E" : "e") + sign + exp;
        }
        default:
            return plain();  // G, R, C and unknown letters
    }
}

std::string FormatList(const std::string& pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    const size_t n = pattern.size();
    size_t i = 0;
    while (i < n) {
        const char c = pattern[i];
        if (c == '}') {
            out.push_back('}');
            // "}}" yields one brace, and a lone '}' is printed as it stands.
            i += (i + 1 < n && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // Try a format item {index[,alignment][:fmt]}.
        size_t j = i + 1;
        size_t index = 0, digits = 0;
        // Nine digits cannot overflow the index; a tenth fails the check for '}' below and leaves
        // the item as text.
        while (j < n && std::isdigit(static_cast<unsigned char>(pattern[j])) && digits < 9) {
            index = index * 10 + static_cast<size_t>(pattern[j] - '0');
            ++j;
            ++digits;
        }
        bool ok = digits > 0;
        long align = 0;
        std::string fmt;
        if (ok) {
            while (j < n && pattern[j] == ' ') ++j;
            if (j < n && pattern[j] == ',') {
                ++j;
                while (j < n && pattern[j] == ' ') ++j;
                bool neg = false;
                if (j < n && pattern[j] == '-') {
                    neg = true;
                    ++j;
                }
                size_t ad = 0;
                while (j < n && std::isdigit(static_cast<unsigned char>(pattern[j])) && ad < 6) {
                    align = align * 10 + (pattern[j] - '0');
                    ++j;
                    ++ad;
                }
                ok = ad > 0;
                if (neg) align = -align;
                while (j < n && pattern[j] == ' ') ++j;
            }
        }
        if (ok && j < n && pattern[j] == ':') {
            // The fmt ends at the first '}', so it cannot contain one itself.
            const size_t close = pattern.find('}', j + 1);
            if (close == std::string::npos) {
                ok = false;
            } else {
                fmt = pattern.substr(j + 1, close - j - 1);
                j = close;
            }
        }
        if (!ok || j >= n || pattern[j] != '}') {
            // Only the brace is consumed, so a valid item further on is still found: "{a {0}" with
            // 7 gives "{a 7".
            out.push_back('{');  // malformed: keep the brace as text and go on
            ++i;
            continue;
        }
        if (index >= args.size()) {
            out.append(pattern, i, j - i + 1);  // missing argument: placeholder unchanged
        } else {
            std::string text = args[index].Render(fmt);
            const size_t width = static_cast<size_t>(std::labs(align));
            const size_t len = Utf8Length(text);
            // Longer text is never cut. A positive alignment pads on the left and a negative one
            // on the right: 42 under "{0,5}" gets three leading spaces.
            if (len < width) {
                if (align > 0)
                    text.insert(0, width - len, ' ');
                else
                    text.append(width - len, ' ');
            }
            out += text;
        }
        // `j` stands on the closing brace here, so scanning resumes after it and inserted text is
        // never parsed for placeholders.
        i = j + 1;
    }
    return out;
}

}  // namespace platform
