/*
 * Loads the service settings from a JSON file, starting from defaults and replacing just the
 * fields that are present and well shaped. LoadOrCreate drives it: a missing file is written, an
 * existing one has its permissions narrowed, one that cannot be parsed is moved aside, and a
 * parsed one goes to readFields. Failures are logged and not returned, so the caller gets defaults
 * in place of whatever could not be used.
 */
#include "platform/services/ServiceSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/core/JsonParser.h"
#include "platform/core/Log.h"
#include "platform/prefs/JsonNumber.h"
#include "platform/prefs/SafeFile.h"

namespace platform {

namespace {

// True for an empty text, so the callers check the length as well.
bool allOf(const std::string& s, bool (*ok)(char)) {
    for (char c : s)
        if (!ok(c)) return false;
    return true;
}
bool keyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}
bool lowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The keys written here must match kFields and kAccessCode. One that differed would be reported as
// unknown when the file is read back, and its field as missing.
std::string serialise(const ServiceSettings& s) {
    std::string code;
    for (int region : s.debugAccessCode) code += (code.empty() ? "" : ", ") + std::to_string(region);
    return "{\n  \"sdkKey\": " + json::Text(s.sdkKey) + ",\n  \"interstitialUnitId\": " +
           json::Text(s.interstitialUnitId) + ",\n  \"bannerUnitId\": " + json::Text(s.bannerUnitId) +
           ",\n  \"attributionSource\": " + json::Text(s.attributionSource) + ",\n  \"userId\": " +
           json::Text(s.userId) + ",\n  \"debugAccessCode\": [" + code + "]\n}\n";
}

// The file holds the ad-service key: only its owner may read it.
bool writeFile(const std::string& path, const ServiceSettings& s, std::string& error) {
    return safefile::WriteAtomically(path, serialise(s), error, 0600);
}

// A file from an older run, or one the user wrote, may be open to others; the key in it is not
// theirs to read. A link is left alone (it is never written through either).
void restrictToOwner(const std::string& path) {
    // O_NOFOLLOW makes the open fail on a link. The mode is then checked and changed through this
    // one descriptor, so both steps act on the same file even if the path is replaced in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) {
        // The mask drops the group and other bits and keeps the owner's: 0644 becomes 0600 and
        // 0755 becomes 0700.
        if (::fchmod(fd, st.st_mode & 0700) == 0)
            Log::Warning("Settings file " + path + " was readable by others; it is now its owner's only");
        else
            Log::Error("Settings file " + path + " is readable by others and cannot be restricted: " +
                       std::strerror(errno));
    }
    ::close(fd);
}

// Describes one text setting: its JSON key, the member it fills, the test its value must pass and
// the wording of that test for the log. A new row is enough for reading, but serialise and
// Defaults need the new field too.
struct Field {
    const char* name;
    std::string ServiceSettings::*member;
    bool (*shaped)(const std::string&);
    const char* shape;
};

bool anyText(const std::string&) { return true; }
bool nonEmpty(const std::string& s) { return !s.empty(); }

const Field kFields[] = {
    {"sdkKey", &ServiceSettings::sdkKey, &ServiceSettings::IsSdkKeyShaped, "86 letters, digits or hyphens"},
    {"interstitialUnitId", &ServiceSettings::interstitialUnitId, &ServiceSettings::IsUnitIdShaped,
     "16 lower-case hexadecimal digits"},
    {"bannerUnitId", &ServiceSettings::bannerUnitId, &ServiceSettings::IsUnitIdShaped,
     "16 lower-case hexadecimal digits"},
    {"attributionSource", &ServiceSettings::attributionSource, &nonEmpty, "a non-empty text"},
    {"userId", &ServiceSettings::userId, &anyText, "a text"},
};

constexpr const char* kAccessCode = "debugAccessCode";

// The code's values are never echoed: it is the one thing that opens the developer tools.
void readAccessCode(const nlohmann::json& doc, const std::string& path, ServiceSettings& s) {
    auto it = doc.find(kAccessCode);
    if (it == doc.end()) {
        Log::Warning("Settings " + path + ": \"" + kAccessCode + "\" is missing; using its default");
        return;
    }
    // Collected apart from s, so a rejected list leaves the default code whole.
    std::vector<int> code;
    bool ints = it->is_array();
    if (ints)
        for (auto& v : *it) {
            // After the first element that is not an integer, ints stays false and nothing more is
            // collected. [1, 2, "x", 4] leaves {1, 2} in code and is refused because of ints.
            ints = ints && v.is_number_integer();
            if (ints) code.push_back(v.get<int>());
        }
    if (!ints || !ServiceSettings::IsAccessCodeShaped(code)) {
        Log::Error("Settings " + path + ": \"" + kAccessCode +
                   "\" must be a list of seven screen regions 1 to 9; using its default");
        return;
    }
    s.debugAccessCode = code;
}

// Each field is judged alone: a missing or badly shaped one keeps the default already in s, and
// the loop goes on to the next.
void readFields(const nlohmann::json& doc, const std::string& path, ServiceSettings& s) {
    for (const Field& f : kFields) {
        auto it = doc.find(f.name);
        if (it == doc.end()) {
            Log::Warning("Settings " + path + ": \"" + f.name + "\" is missing; using its placeholder");
            continue;
        }
        // The type is tested first because get<std::string>() throws on any other kind of value.
        if (!it->is_string() || !f.shaped(it->get<std::string>())) {
            Log::Error("Settings " + path + ": \"" + f.name + "\" must be " + f.shape + "; using its placeholder");
            continue;
        }
        s.*f.member = it->get<std::string>();
    }
    readAccessCode(doc, path, s);
    // Names are compared exactly, so a misspelt "sdkkey" gives two warnings: one for the missing
    // "sdkKey" and one for the unknown field.
    for (auto& [name, v] : doc.items()) {
        bool known = name == kAccessCode;
        for (const Field& f : kFields) known = known || name == f.name;
        if (!known) Log::Warning("Settings " + path + ": unknown field \"" + name + "\" ignored");
    }
}

}  // namespace

bool ServiceSettings::IsSdkKeyShaped(const std::string& s) { return s.size() == 86 && allOf(s, keyChar); }
bool ServiceSettings::IsUnitIdShaped(const std::string& s) { return s.size() == 16 && allOf(s, lowerHex); }
// Needs exactly seven regions, each from 1 to 9. Repeats are allowed, and the default code has
// some.
bool ServiceSettings::IsAccessCodeShaped(const std::vector<int>& code) {
    if (code.size() != 7) return false;
    for (int region : code)
        if (region < 1 || region > 9) return false;
    return true;
}

ServiceSettings ServiceSettings::Defaults() {
    ServiceSettings s;
    const std::string prefix = "local-placeholder-sdk-key-";
    // Pads the default key to the length IsSdkKeyShaped demands, so a file written from the
    // defaults passes the check when read back. The prefix has 26 characters, so 60 are added.
    s.sdkKey = prefix + std::string(86 - prefix.size(), '0');
    s.interstitialUnitId = "000000000000000a";
    s.bannerUnitId = "000000000000000b";
    s.attributionSource = "ad_mediation";
    s.userId = "USER_ID";
    s.debugAccessCode = {1, 3, 7, 9, 1, 3, 5};  // the corners, the top corners again, the centre
    return s;
}

std::string ServiceSettings::DefaultPath(const std::string& dataDir) {
    return dataDir.empty() ? std::string() : dataDir + "/settings.json";
}

ServiceSettings ServiceSettings::LoadOrCreate(const std::string& path) {
    ServiceSettings s = Defaults();
    // No path means no file is read or written, and the defaults are used as they are.
    if (path.empty()) return s;
    std::string text, error;
    switch (safefile::Read(path, text, error)) {
        case safefile::ReadResult::Missing:
            if (!writeFile(path, s, error))
                Log::Error("Settings file " + path + " could not be written: " + error);
            else
                Log::Info("Settings file " + path + " written with placeholder values");
            return s;
        // The file exists but could not be read, so it is not replaced: that could destroy the
        // user's values.
        case safefile::ReadResult::Unreadable:
            Log::Error("Settings file " + path + " cannot be read (" + error + "); using placeholders");
            return s;
        case safefile::ReadResult::Ok: break;
    }
    restrictToOwner(path);  // first: a copy kept aside below keeps this mode
    nlohmann::json doc;
    JsonParser::Fault fault;
    const bool parsed = JsonParser::Parse(text, doc, fault);
    // Valid JSON that is not an object, such as [1, 2], has no named fields and is handled like a
    // file that does not parse.
    if (!parsed || !doc.is_object()) {
        // The fault's text names the place only: no part of the file's content is quoted.
        const std::string why = parsed ? "it is not a JSON object" : "not valid JSON at line " +
                                std::to_string(fault.line) + ", column " + std::to_string(fault.column);
        std::string aside;
        // A new file is written only once the old one has been moved, so the defaults never
        // overwrite content the user may want to repair.
        if (safefile::MoveAside(path, aside, error)) {
            Log::Error("Settings file " + path + " cannot be parsed (" + why + "); moved aside to " + aside +
                       "; using placeholders");
            if (!writeFile(path, s, error))
                Log::Error("Settings file " + path + " could not be written: " + error);
        } else
            Log::Error("Settings file " + path + " cannot be parsed (" + why + ") nor moved aside (" + error +
                       "); it is left as it is; using placeholders");
        return s;
    }
    // The file itself is not rewritten, so missing or refused fields stay as they are and are
    // logged again on the next load.
    readFields(doc, path, s);
    return s;
}

}  // namespace platform
