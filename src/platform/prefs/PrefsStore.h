#pragma once
// File-backed preferences: one JSON object from key to value in <dataDir>/prefs.json.
// Writes take effect in memory at once; the file is written atomically (temporary file in the
// same folder, flush, fsync, rename) at each Save, at each scene load and at quit. A file that
// cannot be read is moved aside (prefs.json.corrupt-<timestamp>) or, if it cannot be moved,
// left alone and never overwritten; either way the store starts empty and an error is logged.
// A single value it cannot hold (another kind, a number out of its kind's range) drops that key
// with a warning naming it; the rest is kept and a copy of the file as it was is put aside.
// A value that could not be read back (an infinite float) is never stored. A key read as another
// kind than it holds (9.0 read as an integer) gives the default with a warning naming it, once;
// the value stays in the file until the game sets that key, and a copy of the file is put aside.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/prefs/PrefsValue.h"

namespace platform {

class Engine;

class PrefsStore : public EngineSystem {
public:
    // An empty path keeps the store in memory only.
    explicit PrefsStore(std::string path = {});

    // <dataDir>/prefs.json, or empty when the engine has no data folder.
    static std::string DefaultPath(const std::string& dataDir);
    // The engine's store, made (and loaded from its data folder) on first use.
    static PrefsStore& Of(Engine& engine);

    const std::string& path() const { return path_; }
    // Reads the file (a missing file is an empty store). False when it could not be read.
    bool Load();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file now; false (and an error logged) when it could not be written.
    bool Save();

    const std::map<std::string, PrefsValue>& values() const { return values_; }
    bool dirty() const { return dirty_; }
    // True when an unreadable file could not be moved aside: saving is refused so it is kept.
    bool saveBlocked() const { return saveBlocked_; }

    void OnSceneLoading(const std::string& name) override;
    void OnQuit() override;

private:
    void set(const std::string& key, PrefsValue v);
    void setAsideUnreadable(const std::string& why);
    void keepOriginalAside(const std::vector<std::string>& problems);
    void wrongKind(const std::string& key, const PrefsValue& held, const char* wanted) const;

    std::string path_;
    std::map<std::string, PrefsValue> values_;
    bool dirty_ = false;
    bool saveBlocked_ = false;
    mutable bool copiedAside_ = false;  // a copy of the file as it was is put aside this session
    mutable std::set<std::string> warnedKinds_;  // keys read as the wrong kind, warned once
};

}  // namespace platform
