/*
 * Turns log entries into single lines in a capped file. A sink registered with the platform log
 * hands each entry to entry(), which holds back repeats of last_ and passes the rest to write();
 * write() enforces the cap and calls rotate() when the next line would not fit. flushRepeats() has
 * to run before last_ changes, because its note speaks of "the line above".
 */
#include "app/LogFile.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "app/AppError.h"
#include "platform/prefs/SafeFile.h"

namespace app {

namespace {
// One entry, one line: line breaks inside an entry are written as "\n".
std::string oneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c != '\r') out += c;
    }
    return out;
}

std::string sizeText(size_t bytes) {
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes) + " bytes";
}
}  // namespace

// "a/ragtap.log" gives "a/ragtap.previous.log"; a path without ".log" just gets the suffix
// appended.
LogFile::LogFile(const std::string& path, bool warningsToStderr, size_t capBytes)
    : path_(path), previous_(path.substr(0, path.rfind(".log")) + ".previous.log"), cap_(capBytes) {
    std::rename(path.c_str(), previous_.c_str());  // fine to fail: there may be no earlier log
    std::string error;
    fd_ = platform::safefile::CreateFresh(path, error);
    if (fd_ < 0) throw AppError("cannot write the log file " + path + ": " + error);
    // Registered last: if creating the file throws, no sink is left holding this.
    sink_ = platform::Log::AddSink([this, warningsToStderr](platform::LogLevel level, const std::string& text) {
        entry(level, text);
        if (warningsToStderr && level != platform::LogLevel::Info)
            std::cerr << platform::LogLevelName(level) << ' ' << oneLine(text) << '\n';
    });
}

LogFile::~LogFile() {
    // The sink goes first, so that no entry arrives while the last repeat note is written and the
    // file closed.
    platform::Log::RemoveSink(sink_);
    flushRepeats();
    if (fd_ >= 0) ::close(fd_);
}

void LogFile::entry(platform::LogLevel level, const std::string& text) {
    std::string line = std::string(platform::LogLevelName(level)) + " " + oneLine(text) + '\n';
    if (line == last_) {
        // last_ stays as it is after the note, so the same run keeps counting from zero.
        if (++repeats_ >= kRepeatsPerNote) flushRepeats();
        return;
    }
    flushRepeats();
    write(line);
    last_ = std::move(line);
}

void LogFile::flushRepeats() {
    if (repeats_ == 0) return;
    const std::string level = last_.substr(0, last_.find(' '));
    write(level + " (the line above repeated " + std::to_string(repeats_) + (repeats_ == 1 ? " more time)\n" : " more times)\n"));
    repeats_ = 0;
}

void LogFile::write(const std::string& text) {
    if (fd_ < 0) return;
    // An entry longer than a quarter of the cap is cut: it would rotate the log by itself.
    std::string cut;
    const std::string* line = &text;
    if (text.size() > cap_ / 4) {
        // The 40 bytes leave room for the suffix: 19 fixed characters plus at most 20 digits.
        cut = text.substr(0, cap_ / 4 > 40 ? cap_ / 4 - 40 : 0) + " ... (cut, " + std::to_string(text.size()) + " bytes)\n";
        line = &cut;
    }
    if (written_ + line->size() > cap_) rotate();
    if (fd_ < 0) return;
    // A failed write is not reported through the log: that would only write again.
    if (platform::safefile::WriteAll(fd_, *line)) written_ += line->size();
}

void LogFile::rotate() {
    ::close(fd_);
    fd_ = -1;
    std::rename(path_.c_str(), previous_.c_str());
    std::string error;
    fd_ = platform::safefile::CreateFresh(path_, error);
    // The count belongs to the new file. If creating it failed, fd_ stays -1 and write() drops
    // every later line.
    written_ = 0;
    if (fd_ < 0) {
        std::cerr << "ragtap: cannot go on with the log file " << path_ << ": " << error << '\n';
        return;
    }
    // Written directly rather than through write(), which could rotate again; its size still
    // counts towards the cap.
    const std::string note = "INFO The log went past " + sizeText(cap_) + "; the lines before are in " + previous_ + "\n";
    if (platform::safefile::WriteAll(fd_, note)) written_ += note.size();
}

}  // namespace app
