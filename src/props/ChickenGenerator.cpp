/*
 * Start does all the work once: it draws a count and one shared heading, then puts each copy at
 * its own random x and z, at height iniY, under the generator's own parent.
 */
#include "props/ChickenGenerator.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ChickenGenerator, r) {
    r.Field("maxX", &ChickenGenerator::maxX);
    r.Field("minX", &ChickenGenerator::minX);
    r.Field("maxZ", &ChickenGenerator::maxZ);
    r.Field("minZ", &ChickenGenerator::minZ);
    r.Field("chikenResource", &ChickenGenerator::chikenResource);
    r.Field("iniY", &ChickenGenerator::iniY);
}

void ChickenGenerator::Start() {
    const int yaw = Random::Int(0, 359);
    const int n = Random::Int(7, 12);
    if (!chikenResource) {
        Log::Warning("ChickenGenerator on " + name() + ": no chicken template (chikenResource), no flock");
        return;
    }
    const Quaternion facing = Quaternion::Euler(0, static_cast<float>(yaw), 0);
    Transform* parent = transform().parent();
    for (int i = 0; i < n; ++i) {
        const float x = Random::Float(minX, maxX);
        const float z = Random::Float(minZ, maxZ);
        GameObject* chicken = gameObject()->engine().Instantiate(*chikenResource, Vector3(x, iniY, z), facing);
        // ChickenController records its parent in Start; a parent set after that would look like a
        // grab.
        if (chicken) chicken->transform().SetParent(parent, true);
    }
}

}  // namespace game
