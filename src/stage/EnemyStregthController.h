#pragma once
// Holds EnemyStrengthController: the enemy strength factor the damage gauge divides by. The game
// runs the static mode (1.0); the dynamic mode reads the level's factor from "EnemyStrength.csv".
#include <string>

#include "platform/core/Core.h"

namespace game {

class EnemyStrengthController : public platform::Component {
public:
    static constexpr const char* kStrengthFile = "EnemyStrength.csv";

    int stageNum = 0;  // line of the file for this level, counted from 1 (the header is line 1)
    float hitPrams = 0;
    std::string enemyStrength;

    void Start() override;

    platform::Routine LoadStrengthFile();
    // Takes the factor for `stageNum` from the file's text; keeps `hitPrams` on any fault.
    void ReadStrength(const std::string& text);
};

}  // namespace game
