#pragma once
// File helpers for the files the game writes in its data folder: nothing half-written, nothing
// unreadable ever overwritten, and nothing written through a link planted in the folder.
#include <sys/types.h>

#include <string>

namespace platform::safefile {

enum class ReadResult { Ok, Missing, Unreadable };

// Whole file into `text` (a plain file of at most 64 MB); `error` says why when Unreadable.
ReadResult Read(const std::string& path, std::string& text, std::string& error);

// Writes `text` to path + ".tmp" in the same folder (a stale one removed first, then created
// afresh, never through a link), flushes, fsyncs, then renames over `path`. `mode` is the new
// file's permission bits. On failure the old file is untouched, the temporary file removed, and
// `error` says why.
bool WriteAtomically(const std::string& path, const std::string& text, std::string& error, mode_t mode = 0644);

// Renames `path` to path + ".corrupt-<UTC timestamp>" (a suffix keeps it unique); the new name in
// `asidePath`. False, with `error`, when it could not be moved.
bool MoveAside(const std::string& path, std::string& asidePath, std::string& error);
// The same name, but a copy: `path` stays in place.
bool CopyAside(const std::string& path, std::string& asidePath, std::string& error);

// A descriptor for appending to `path` (created when missing), or -1 with `error`. A link, or a
// file that is not a regular one, is refused.
int OpenForAppend(const std::string& path, std::string& error);
// A descriptor for a new, empty file at `path` (an old file or link there is removed first), or -1.
int CreateFresh(const std::string& path, std::string& error, mode_t mode = 0644);
// Writes all of `text`; false on a write error (errno holds why).
bool WriteAll(int fd, const std::string& text);

// Creates the folder and its parents; false with `error` when that fails.
bool EnsureFolder(const std::string& dir, std::string& error);

}  // namespace platform::safefile
