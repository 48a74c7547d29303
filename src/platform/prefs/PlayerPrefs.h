#pragma once
// Static preferences API for game code; it talks to the current engine's PrefsStore.
// A read of a missing key, or of a key holding another kind, returns the default and never throws.
#include <string>

namespace platform {

class PrefsStore;

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

private:
    static PrefsStore& store();
};

}  // namespace platform
