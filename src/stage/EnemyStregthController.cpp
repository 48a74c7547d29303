/*
 * Sets hitPrams, the strength factor for the current level. Start works out the level's line
 * number and, in static mode, assigns 1.0. LoadStrengthFile gets the text by web request or from
 * disk and hands it to ReadStrength, which parses the second column of that line. stageNum must be
 * set before ReadStrength runs, because it selects the line.
 */
#include "stage/EnemyStregthController.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/core/FileBytes.h"
#include "platform/prefs/Prefs.h"
#include "platform/web/Web.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EnemyStrengthController, r) {
    r.Field("stageNum", &EnemyStrengthController::stageNum);
    r.Field("hitPrams", &EnemyStrengthController::hitPrams);
    r.Field("enemyStrength", &EnemyStrengthController::enemyStrength);
}

namespace {

// The loop runs one position past the end so that the last part is kept, even an empty one: "a,b,"
// gives three parts and an empty text gives one.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// A decimal number with white space (a carriage return too) allowed around it.
bool ParseFactor(const std::string& s, float& out) {
    const char* ws = " \t\r\n\v\f";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return false;
    const std::string t = s.substr(b, s.find_last_not_of(ws) - b + 1);
    char* end = nullptr;
    const float v = std::strtof(t.c_str(), &end);
    // strtof stops at the first character it cannot use, so "1.5x" is refused here, as are
    // infinities and NaN.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

void EnemyStrengthController::Start() {
    const int level = PlayerPrefs::GetInt("totalLevel", 1);
    stageNum = level < std::numeric_limits<int>::max() ? level + 1 : level;
    enemyStrength = "StaticStrength";
    if (enemyStrength == "DynamicStrength") StartCoroutine(LoadStrengthFile());
    else hitPrams = 1.0f;
}

Routine EnemyStrengthController::LoadStrengthFile() {
    const std::string folder = Application::streamingAssetsPath();
    const std::string path = folder.empty() ? std::string(kStrengthFile) : folder + "/" + kStrengthFile;
    if (path.find("://") != std::string::npos) {
        auto request = WebRequest::Get(path);
        co_await request;
        if (request->succeeded()) ReadStrength(request->text());
        else Log::Error("CSVの読み込みに失敗しました: " + request->error());
        co_return;
    }
    // With an error_code, a failed lookup gives false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Log::Error("EnemyStrength.csv が見つかりません");
        co_return;
    }
    std::string text, error;
    if (!ReadFileBytes(path, text, error)) {
        Log::Error(path + ": cannot be read (" + error + ")");  // a pipe or device in its place is never read
        co_return;
    }
    ReadStrength(text);
}

void EnemyStrengthController::ReadStrength(const std::string& text) {
    if (text.empty()) {
        Log::Error("CSVファイルが空です");
        return;
    }
    const std::vector<std::string> lines = Split(text, '\n');
    const int count = static_cast<int>(lines.size());
    int line = stageNum;
    if (line < 1 || line > count) {
        if (count < 2) {
            // The fallback is the last-but-one line; a file of one line has none.
            Log::Error("EnemyStrength.csv: no data line for level line " + std::to_string(stageNum) +
                       " and no line to fall back on (the file has one line)");
            return;
        }
        Log::Warning("CSVの行数が不足しているため、最後のデータを使用します");
        line = count - 1;
    }
    const std::vector<std::string> columns = Split(lines[static_cast<size_t>(line - 1)], ',');
    float factor = 0;
    if (columns.size() >= 2 && ParseFactor(columns[1], factor)) {
        hitPrams = factor;
        return;
    }
    Log::Error(std::string("CSVの値をfloatに変換できませんでした: ") + (columns.size() >= 2 ? columns[1] : "データなし"));
}

}  // namespace game
