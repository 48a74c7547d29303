/*
 * Turns the argument list into an Options value in two stages. The loop reads one option at a
 * time, checks the form of its value and throws AppError at the first bad one. After the loop come
 * the rules that span several options, then the default folders, so the order of the arguments
 * does not matter to those rules. When an option is repeated, the later value replaces the earlier
 * one.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>

#include "app/AppError.h"

namespace app {

namespace {

constexpr int kMaxScreenSide = 8192;

// Accepts the text only if the number uses all of it: "12" passes, while "12px", " 12", "+12" and
// "" fail. A value too large for T fails too, through r.ec, and for an unsigned T so does a minus
// sign.
template <class T> bool parseWhole(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

void parseScreen(const std::string& v, Options& o) {
    auto x = v.find('x');
    int w = 0, h = 0;
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
    // is not a whole number.
    if (x == std::string::npos || !parseWhole(v.substr(0, x), w) || !parseWhole(v.substr(x + 1), h) || w <= 0 ||
        h <= 0)
        throw AppError("--screen wants WIDTHxHEIGHT in pixels (for example 540x960), not \"" + v + "\"");
    // A frame buffer past this takes gigabytes, or more than the GPU can hold.
    if (w > kMaxScreenSide || h > kMaxScreenSide)
        throw AppError("--screen allows at most " + std::to_string(kMaxScreenSide) + " pixels on a side, not \"" + v +
                       "\"");
    o.screenWidth = w;
    o.screenHeight = h;
}

}  // namespace

const char* Usage() {
    return "usage: ragtap [--headless --frames N | --screenshot FILE --frames N] [--data-dir D] [--assets A]\n"
           "              [--input FILE] [--seed S] [--screen WxH]\n"
           "Without --headless the game opens a window.\n";
}

std::string DefaultDataDir() {
    // A variable set to an empty string counts as unset, otherwise the folder would become
    // "/ragtap" at the root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ragtap";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ragtap";
    return {};
}

std::string DefaultAssetsDir() { return std::string(RAGTAP_SOURCE_DIR) + "/assets"; }

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Cuts at the first equals sign, so "--data-dir=a=b" keeps "a=b" as its value.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // Without an inline value this moves i past the next argument, so call it at most once per
        // option. The next argument is taken even when it starts with "--".
        auto takeValue = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= args.size()) throw AppError(name + " needs a value");
            return args[++i];
        };
        if (name == "--help" || name == "-h") o.help = true;
        else if (name == "--headless") o.headless = true;
        else if (name == "--frames") {
            std::string v = takeValue();
            // Negative input is refused here, which lets -1 go on meaning "not given" in the
            // checks after the loop.
            if (!parseWhole(v, o.frames) || o.frames < 0)
                throw AppError("--frames wants a whole number >= 0, not \"" + v + "\"");
        } else if (name == "--data-dir") {
            o.dataDir = takeValue();
            if (o.dataDir.empty()) throw AppError("--data-dir needs a folder");
        } else if (name == "--assets") {
            o.assetsDir = takeValue();
            if (o.assetsDir.empty()) throw AppError("--assets needs a folder");
        } else if (name == "--input") {
            o.inputFile = takeValue();
            if (o.inputFile.empty()) throw AppError("--input needs a file");
        } else if (name == "--screenshot") {
            o.screenshot = takeValue();
            if (o.screenshot.empty()) throw AppError("--screenshot needs a file");
        } else if (name == "--seed") {
            std::string v = takeValue();
            uint64_t s = 0;
            if (!parseWhole(v, s)) throw AppError("--seed wants a whole number >= 0, not \"" + v + "\"");
            o.seed = s;
        } else if (name == "--screen") parseScreen(takeValue(), o);
        else throw AppError("unknown option \"" + args[i] + "\"");
    }
    // Help returns before the checks and defaults, so it works with no HOME set, and the folders
    // may still be empty.
    if (o.help) return o;
    if (o.headless && o.frames < 0) throw AppError("--headless needs --frames N");
    if (!o.screenshot.empty() && o.frames < 0) throw AppError("--screenshot needs --frames N");
    if (!o.screenshot.empty() && o.headless) throw AppError("--screenshot draws a window; leave out --headless");
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    if (o.dataDir.empty()) throw AppError("no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir");
    if (o.assetsDir.empty()) o.assetsDir = DefaultAssetsDir();
    return o;
}

}  // namespace app
