#pragma once
// Gives every enemy of a level a name from a different line of the packaged names file, and keeps
// them per level so that a replay shows the same names.
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace game {

class EnemyNameManager : public platform::Component {
public:
    int stageNum = 0;
    std::string NameDisplay;
    std::vector<std::string> enemyNames;
    int isCompleteLoad = 0;

    void Start() override;

    std::vector<std::string> GetAssignedNames() const { return assignedNames; }
    std::vector<std::string> GetAllCsvNamesSorted() const;

    static constexpr const char* kNamesFile = "american_names_200.csv";

private:
    std::vector<std::string> assignedNames;

    void ApplyStoredNames();
    platform::Routine LoadNamesFile();
    void ReadNames(const std::string& text);
    void AssignNames();
    void StoreNames();
};

}  // namespace game
