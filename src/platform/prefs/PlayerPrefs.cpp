/*
 * Forwards each static preference call to the PrefsStore of the engine that is current at that
 * moment, so no state is kept here. Setters change the store's memory, and the file follows at a
 * save.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace platform {

// Looked up afresh on each call; the first use with an engine also creates and loads its store.
PrefsStore& PlayerPrefs::store() { return PrefsStore::Of(Engine::current()); }

int PlayerPrefs::GetInt(const std::string& key, int d) { return store().GetInt(key, d); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return store().GetFloat(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) { return store().GetString(key, d); }
void PlayerPrefs::SetInt(const std::string& key, int v) { store().SetInt(key, v); }
void PlayerPrefs::SetFloat(const std::string& key, float v) { store().SetFloat(key, v); }
void PlayerPrefs::SetString(const std::string& key, const std::string& v) { store().SetString(key, v); }
bool PlayerPrefs::HasKey(const std::string& key) { return store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { store().DeleteAll(); }
void PlayerPrefs::Save() { store().Save(); }

}  // namespace platform
