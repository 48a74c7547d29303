#pragma once
// The persistent key-value store: start here.
//   PlayerPrefs::SetInt("totalLevel", 2); PlayerPrefs::GetString("isSound", "SoundOn");
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
