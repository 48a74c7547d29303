/*
 * Names the enemies of a stage and remembers the result in PlayerPrefs. Start does nothing unless
 * name display is on; it then either restores the names stored for this stage or starts a
 * coroutine that loads the names file. A loaded file passes through ReadNames, AssignNames and
 * StoreNames in that order. Names are stored by stage and by the enemy's place in the tag search,
 * so a replay matches only while that search returns the enemies in the same order.
 */
#include "stage/EnemyNameManager.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "enemy/behaviour/EnemyController.h"
#include "platform/core/FileBytes.h"
#include "platform/prefs/Prefs.h"
#include "platform/web/Web.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EnemyNameManager, r) {
    r.Field("stageNum", &EnemyNameManager::stageNum);
    r.Field("NameDisplay", &EnemyNameManager::NameDisplay);
    r.Field("enemyNames", &EnemyNameManager::enemyNames);
    r.Field("isCompleteLoad", &EnemyNameManager::isCompleteLoad);
}

namespace {

std::string StageKey(int stage) { return Format("enemyNames_stage_{0}", stage); }
// Stage 3 stores its first enemy under "enemyName_3_0", while the key "enemyNames_stage_3" holds 3
// to mark the stage as named.
std::string NameKey(int stage, int i) { return Format("enemyName_{0}_{1}", stage, i); }

std::string Trimmed(const std::string& s) {
    const char* space = " \t\r\n\v\f";
    const size_t b = s.find_first_not_of(space);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(space) - b + 1);
}

// Packaged files on a device are reached by address rather than by path.
bool IsAddress(const std::string& path) {
    // Searching backwards from position 0 can match only at the very start, so the first two tests
    // are prefix tests; "://" may stand anywhere.
    return path.rfind("file", 0) == 0 || path.rfind("jar", 0) == 0 || path.find("://") != std::string::npos;
}

}  // namespace

void EnemyNameManager::Start() {
    NameDisplay = PlayerPrefs::GetString("isNameDisplay");
    if (NameDisplay != "NameDisplay") return;
    stageNum = PlayerPrefs::GetInt("totalLevel", 1);
    // The marker is written only after names have been handed out, so a stage whose loading or
    // assignment failed reads the file again next time.
    if (PlayerPrefs::HasKey(StageKey(stageNum)) && PlayerPrefs::GetInt(StageKey(stageNum)) == stageNum) {
        ApplyStoredNames();
        return;
    }
    StartCoroutine(LoadNamesFile());
}

std::vector<std::string> EnemyNameManager::GetAllCsvNamesSorted() const {
    // Sorts a copy, because the order of enemyNames decides which enemy gets which name.
    std::vector<std::string> sorted = enemyNames;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// A replay finds the names by the enemies' places in the tag search.
void EnemyNameManager::ApplyStoredNames() {
    const auto enemies = Engine::current().FindGameObjectsWithTag("Enemy");
    for (size_t i = 0; i < enemies.size(); ++i) {
        const std::string key = NameKey(stageNum, static_cast<int>(i));
        // An enemy without a stored entry keeps the name it has.
        if (!PlayerPrefs::HasKey(key)) continue;
        if (auto* record = enemies[i]->GetComponent<EnemyController>()) {
            record->enemyName = PlayerPrefs::GetString(key);
            isCompleteLoad = 1;
        }
    }
    // Rebuilt in a second pass, so it also takes in names that the records already carried and
    // that were not restored above.
    assignedNames.clear();
    for (GameObject* enemy : enemies)
        if (auto* record = enemy->GetComponent<EnemyController>(); record && !record->enemyName.empty())
            assignedNames.push_back(record->enemyName);
}

Routine EnemyNameManager::LoadNamesFile() {
    const std::string folder = Application::streamingAssetsPath();
    const std::string path = folder.empty() ? std::string(kNamesFile) : folder + "/" + kNamesFile;
    if (IsAddress(path)) {
        auto request = WebRequest::Get(path);
        // The coroutine is suspended here until the request is done, so the names can arrive well
        // after Start has returned.
        co_await request;
        if (request->succeeded()) {
            ReadNames(request->text());
            isCompleteLoad = 1;
        } else {
            Log::Error("CSVの読み込みに失敗しました: " + request->error());
        }
        co_return;
    }
    std::error_code ec;
    std::string text, error;
    // The overload with an error code does not throw; a failed lookup is treated like a missing
    // file.
    if (!std::filesystem::exists(path, ec)) {
        Log::Error("american_names_200.csv が見つかりません");
    } else if (!ReadFileBytes(path, text, error)) {
        Log::Error(path + ": cannot be read (" + error + ")");  // a pipe or device in its place is never read
    } else {
        ReadNames(text);
        isCompleteLoad = 1;
    }
}

void EnemyNameManager::ReadNames(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line, '\n');) lines.push_back(line);
    // A file ending in a line feed has one more, empty, line after it.
    if (!text.empty() && text.back() == '\n') lines.emplace_back();
    // A heading with a line feed after it already counts as two lines and passes; it yields no
    // names, and AssignNames then finds too few for its enemies.
    if (lines.size() < 2) {
        Log::Error("CSVファイルに十分なデータがありません");
        return;
    }
    // Starts at 1 because the first line is taken as a heading. Trimming also removes the carriage
    // return of Windows line ends.
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string name = Trimmed(lines[i]);
        if (!name.empty()) enemyNames.push_back(std::move(name));
    }
    // The order matters: StoreNames saves whatever the enemy records hold at that moment.
    AssignNames();
    StoreNames();
}

void EnemyNameManager::AssignNames() {
    const auto enemies = Engine::current().FindGameObjectsWithTag("Enemy");
    const size_t n = enemies.size();
    if (n == 0) {
        Log::Warning("Enemyタグを持つオブジェクトが見つかりませんでした");
        return;
    }
    // With fewer names than enemies nobody is named, so no name has to be used twice.
    if (enemyNames.size() < n) {
        Log::Error("CSVの名前の数が足りません");
        return;
    }
    assignedNames.clear();
    // Shuffles the whole list from the back, so taking the first n entries gives every enemy a
    // different line of it.
    for (int k = static_cast<int>(enemyNames.size()) - 1; k >= 1; --k)
        std::swap(enemyNames[static_cast<size_t>(k)], enemyNames[static_cast<size_t>(Random::Int(0, k))]);
    for (size_t i = 0; i < n; ++i) {
        auto* record = enemies[i]->GetComponent<EnemyController>();
        // An enemy without a record still uses up its index, which keeps list entries and stored
        // keys in step.
        if (!record) continue;
        record->enemyName = enemyNames[i];
        PlayerPrefs::SetString(NameKey(stageNum, static_cast<int>(i)), enemyNames[i]);
        assignedNames.push_back(enemyNames[i]);
    }
    // Written after the loop, so the marker stands only for a stage whose names have been set.
    PlayerPrefs::SetInt(StageKey(stageNum), stageNum);
    PlayerPrefs::Save();
}

void EnemyNameManager::StoreNames() {
    const auto enemies = Engine::current().FindGameObjectsWithTag("Enemy");
    // Uses the same keys as AssignNames. After an early return there it stores the names the
    // records already had, but the stage marker stays unset.
    for (size_t i = 0; i < enemies.size(); ++i)
        if (auto* record = enemies[i]->GetComponent<EnemyController>())
            PlayerPrefs::SetString(NameKey(stageNum, static_cast<int>(i)), record->enemyName);
    isCompleteLoad = 1;
    PlayerPrefs::Save();
}

}  // namespace game
