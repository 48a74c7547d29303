/*
 * Checks the index against the three parallel lists, then creates the weapon, parents it and
 * applies the pose stored at the same index.
 */
#include "enemy/behaviour/WeaponManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(WeaponManager, r) {
    r.Field("weaponPrefabs", &WeaponManager::weaponPrefabs)
        .Field("iniPos", &WeaponManager::iniPos)
        .Field("iniRot", &WeaponManager::iniRot);
}

GameObject* WeaponManager::GenerateWeapon(GameObject* parentObject, int weaponIndex) {
    // A negative index becomes a huge value here, but the test for it below comes before i is
    // used.
    const auto i = static_cast<size_t>(weaponIndex);
    if (!parentObject || weaponIndex < 0 || i >= weaponPrefabs.size() || i >= iniPos.size() || i >= iniRot.size() ||
        !weaponPrefabs[i]) {
        Log::Warning(Format("GenerateWeapon: no weapon {0}", weaponIndex));
        return nullptr;
    }
    GameObject* weapon = gameObject()->engine().Instantiate(*weaponPrefabs[i], parentObject->transform().position(),
                                                           Quaternion::Identity());
    if (!weapon) return nullptr;
    weapon->transform().SetParent(&parentObject->transform(), true);
    // The local pose must follow SetParent, because it is relative to the parent.
    weapon->transform().set_localPosition(iniPos[i]);
    weapon->transform().set_localEulerAngles(iniRot[i]);
    return weapon;
}

}  // namespace game
