#pragma once
// File helpers for the files the game writes in its data folder: nothing half-written, nothing
// unreadable ever overwritten.
#include <string>

namespace platform::safefile {

enum class ReadResult { Ok, Missing, Unreadable };

// Whole file into `text`; `error` says why when Unreadable.
ReadResult Read(const std::string& path, std::string& text, std::string& error);

// Writes `text` to path + ".tmp" in the same folder, flushes, fsyncs, then renames over `path`.
// On failure the old file is untouched, the temporary file removed, and `error` says why.
bool WriteAtomically(const std::string& path, const std::string& text, std::string& error);

// Renames `path` to path + ".corrupt-<UTC timestamp>" (a suffix keeps it unique); the new name in
// `asidePath`. False, with `error`, when it could not be moved.
bool MoveAside(const std::string& path, std::string& asidePath, std::string& error);

// Creates the folder and its parents; false with `error` when that fails.
bool EnsureFolder(const std::string& dir, std::string& error);

}  // namespace platform::safefile
