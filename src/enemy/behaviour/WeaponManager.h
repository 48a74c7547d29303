#pragma once
// A weapon spawner: puts a copy of one of its weapon templates into an enemy's hand.
#include <memory>
#include <vector>

#include "platform/core/Core.h"

namespace game {

class WeaponManager : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::Prefab>> weaponPrefabs;
    std::vector<platform::Vector3> iniPos;
    std::vector<platform::Vector3> iniRot;

    // The new weapon under `parentObject`, at the index's local pose; null for an index outside any
    // of the three lists.
    platform::GameObject* GenerateWeapon(platform::GameObject* parentObject, int weaponIndex);
};

}  // namespace game
