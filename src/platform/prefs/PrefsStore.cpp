/*
 * Keeps typed preferences in a map and mirrors them to one JSON file. Load fills the map through
 * toValue, the getters answer from it, and set and the deletes mark it dirty; Save writes the
 * whole map back and clears the mark. Text that does not parse is moved aside, while single bad
 * values lead to a copy aside. When that fails, or the file cannot be read, saveBlocked_ stops
 * Save from replacing the original. The scene and quit hooks save what is pending.
 */
#include "platform/prefs/PrefsStore.h"

#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/JsonParser.h"
#include "platform/core/Log.h"
#include "platform/prefs/JsonNumber.h"
#include "platform/prefs/SafeFile.h"

namespace platform {

namespace {

// The stored kind of one JSON value; false, with `why`, for values this store cannot hold.
bool toValue(const nlohmann::json& j, PrefsValue& out, std::string& why) {
    // The spelling of the number picks the kind: 2 becomes an int and 2.0 a float. When the result
    // is false, out is untouched.
    if (j.is_number_integer()) {
        int i = 0;
        if (!JsonParser::ToInt(j, i)) {
            why = "holds " + j.dump() + ", out of the integer range";
            return false;
        }
        out = i;
        return true;
    }
    if (j.is_number_float()) {
        float f = 0;
        if (!JsonParser::ToFloat(j, f)) {
            why = "holds " + j.dump() + ", out of the float range";
            return false;
        }
        out = f;
        return true;
    }
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    why = "holds " + JsonParser::Preview(j) + ", not an integer, a number or a text";
    return false;
}

// The member of the top object a JSON pointer lies in: "/a~1b/0" gives "a/b".
std::string topKey(const std::string& pointer) {
    // For "/a~1b/0" the second slash is at 5, so step is "a~1b"; the search starts at 1 to pass
    // the leading slash.
    const size_t end = pointer.find('/', 1);
    const std::string step = pointer.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    std::string key;
    // JSON Pointer writes "/" as "~1" and "~" as "~0"; decoding after the cut keeps an escaped
    // slash from ending the key early.
    for (size_t i = 0; i < step.size(); ++i) {
        if (step[i] == '~' && i + 1 < step.size()) key += step[++i] == '1' ? '/' : '~';
        else key += step[i];
    }
    return key;
}

// Floats keep a decimal point in the text, so 2.0f is written as 2.0 and loads as a float again,
// not as an int.
std::string valueText(const PrefsValue& v) {
    if (auto* i = std::get_if<int>(&v)) return json::Int(*i);
    if (auto* f = std::get_if<float>(&v)) return json::Float(*f);
    return json::Text(std::get<std::string>(v));
}

// The map is ordered by key, so equal contents give equal text. Each entry gets its own indented
// line; an empty map gives just {} and a newline.
std::string serialise(const std::map<std::string, PrefsValue>& values) {
    std::string out = "{";
    bool first = true;
    for (auto& [key, v] : values) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += json::Text(key) + ": " + valueText(v);
    }
    out += values.empty() ? "}\n" : "\n}\n";
    return out;
}

}  // namespace

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) {}

std::string PrefsStore::DefaultPath(const std::string& dataDir) {
    if (dataDir.empty()) return {};
    return dataDir + "/prefs.json";
}

// The constructor only stores the path, so Load has to run before the store is handed out. Its
// result is not needed here: after a failure the store is empty and the error is already logged.
PrefsStore& PrefsStore::Of(Engine& engine) {
    if (auto* s = engine.system<PrefsStore>()) return *s;
    auto& s = engine.AddSystem<PrefsStore>(DefaultPath(engine.config().dataDir));
    s.Load();
    return s;
}

// Resets everything first, so a reload drops unsaved changes and lifts an earlier save block.
bool PrefsStore::Load() {
    values_.clear();
    dirty_ = false;
    saveBlocked_ = false;
    copiedAside_ = false;
    warnedKinds_.clear();
    if (path_.empty()) return true;
    std::string text, error;
    switch (safefile::Read(path_, text, error)) {
        case safefile::ReadResult::Missing: return true;
        case safefile::ReadResult::Unreadable:
            saveBlocked_ = true;
            Log::Error("Preferences file " + path_ + " cannot be read (" + error +
                       "); it is left as it is, not overwritten, and the game starts on defaults");
            return false;
        case safefile::ReadResult::Ok: break;
    }
    nlohmann::json doc;
    JsonParser::Fault fault;
    std::vector<std::string> tooLarge;
    if (!JsonParser::Parse(text, doc, fault, tooLarge)) {
        setAsideUnreadable("not valid JSON at " + fault.Text());
        return false;
    }
    if (!doc.is_object()) {
        setAsideUnreadable("it is not a JSON object");
        return false;
    }
    // Two oversized numbers inside one value, say at /a/0 and /a/1, both reduce to the key a,
    // which is then dropped once.
    std::set<std::string> hugeKeys;
    for (const std::string& pointer : tooLarge) hugeKeys.insert(topKey(pointer));
    std::vector<std::string> problems;
    for (auto& [key, j] : doc.items()) {
        PrefsValue v;
        std::string why = "holds a number too large to store";
        if (!hugeKeys.count(key) && toValue(j, v, why)) values_[key] = std::move(v);
        else problems.push_back(json::Text(key) + " " + why + "; that key is dropped");
    }
    if (!problems.empty()) keepOriginalAside(problems);
    return true;
}

// One bad value costs only that value: the rest is played on, and the file as it was is kept.
void PrefsStore::keepOriginalAside(const std::vector<std::string>& problems) {
    std::string aside, error;
    std::string kept;
    // The copy has to exist before dirty_ is set, since the next save leaves out the dropped keys.
    if (safefile::CopyAside(path_, aside, error)) {
        kept = "the original is kept as " + aside;
        copiedAside_ = true;
        dirty_ = true;  // the next save writes the mended file
    } else {
        kept = "the original could not be copied aside (" + error + "), so it is left as it is and not overwritten";
        saveBlocked_ = true;
    }
    for (const std::string& p : problems) Log::Warning("Preferences file " + path_ + ": " + p + "; " + kept);
}

// After a successful move nothing is left at path_, so saving stays allowed and OnQuit writes a
// new file even if no key was set.
void PrefsStore::setAsideUnreadable(const std::string& why) {
    values_.clear();
    std::string aside, error;
    if (safefile::MoveAside(path_, aside, error)) {
        Log::Error("Preferences file " + path_ + " cannot be parsed (" + why + "); moved aside to " + aside +
                   "; the game starts on defaults");
        return;
    }
    saveBlocked_ = true;
    Log::Error("Preferences file " + path_ + " cannot be parsed (" + why + ") nor moved aside (" + error +
               "); it is left as it is, not overwritten, and the game starts on defaults");
}

void PrefsStore::wrongKind(const std::string& key, const PrefsValue& held, const char* wanted) const {
    // insert reports false for a key already warned about, so a read repeated every frame logs
    // once; set clears the entry when the value changes.
    if (!warnedKinds_.insert(key).second) return;
    std::string kept = "it stays in the file until the game sets it";
    // One copy per load is enough, whether made here or by keepOriginalAside; a failed copy leaves
    // the flag unset, so the next wrongly read key tries again.
    if (!copiedAside_ && !path_.empty()) {
        std::string aside, error;
        std::error_code ec;
        if (std::filesystem::exists(path_, ec) && safefile::CopyAside(path_, aside, error)) {
            copiedAside_ = true;
            kept += "; the file as it was is kept as " + aside;
        }
    }
    Log::Warning("Preferences file " + path_ + ": " + json::Text(key) + " holds " + valueText(held) + ", not " +
                 wanted + "; the default is used and " + kept);
}

int PrefsStore::GetInt(const std::string& key, int d) const {
    auto it = values_.find(key);
    if (it == values_.end()) return d;
    auto* v = std::get_if<int>(&it->second);
    if (!v) wrongKind(key, it->second, "an integer");
    return v ? *v : d;
}

// An int is not widened: a key holding 2 gives d and a warning, while 2.0 is returned.
float PrefsStore::GetFloat(const std::string& key, float d) const {
    auto it = values_.find(key);
    if (it == values_.end()) return d;
    auto* v = std::get_if<float>(&it->second);
    if (!v) wrongKind(key, it->second, "a number with a decimal point");
    return v ? *v : d;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& d) const {
    auto it = values_.find(key);
    if (it == values_.end()) return d;
    auto* v = std::get_if<std::string>(&it->second);
    if (!v) wrongKind(key, it->second, "a text");
    return v ? *v : d;
}

void PrefsStore::set(const std::string& key, PrefsValue v) {
    auto it = values_.find(key);
    // Variants compare equal only when both kind and value match, so replacing int 9 with float
    // 9.0 counts as a change, while setting the same value again costs no write.
    if (it != values_.end() && it->second == v) return;
    warnedKinds_.erase(key);
    values_[key] = std::move(v);
    dirty_ = true;
}

void PrefsStore::SetInt(const std::string& key, int value) { set(key, value); }
void PrefsStore::SetFloat(const std::string& key, float value) {
    // JSON has no infinities: such a value would be saved as null and make the file unreadable.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: \"" + key + "\" not set to " + std::to_string(value) +
                     ": only finite numbers can be stored; it keeps its old value");
        return;
    }
    set(key, value);
}
void PrefsStore::SetString(const std::string& key, const std::string& value) { set(key, value); }

bool PrefsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void PrefsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void PrefsStore::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool PrefsStore::Save() {
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    if (saveBlocked_) {
        Log::Error("Preferences not saved: " + path_ + " could not be read and is kept as it is");
        return false;
    }
    std::string error;
    if (!safefile::WriteAtomically(path_, serialise(values_), error)) {
        Log::Error("Preferences not saved to " + path_ + ": " + error);
        return false;
    }
    // Reached only after a successful write, so a failed save stays pending and the next scene
    // load or quit tries again.
    dirty_ = false;
    return true;
}

void PrefsStore::OnSceneLoading(const std::string&) {
    if (dirty_) Save();
}

void PrefsStore::OnQuit() {
    // Also when nothing changed, so that every data folder holds a readable prefs.json.
    std::error_code ec;
    if (dirty_ || (!path_.empty() && !saveBlocked_ && !std::filesystem::exists(path_, ec))) Save();
}

}  // namespace platform
