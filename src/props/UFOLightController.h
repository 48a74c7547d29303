#pragma once
// The beam under the craft: pulls every physical thing inside it towards the pull point, tumbles
// each newcomer once, shrinks what comes within 4 units and takes it away at the point's height.
// Enemies are dragged by their trunk and disappear whole.
#include <unordered_set>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class RagController;

class UFOLightController : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;
    float baseForce = 5;
    float maxForce = 50;
    float distanceFactor = 2;
    // Objects already met, by instance id (an address may be reused by a later object).
    std::unordered_set<platform::ObjectId> attractedObjects;

    void OnTriggerStay(platform::Collider* other) override;

    // Pull strength at distance d from the pull point.
    float PullForce(float d) const;

private:
    void PullBody(platform::GameObject& object, platform::Rigidbody& body, platform::Vector3 from);
    void PullEnemyPart(platform::GameObject& object, RagController& rag, platform::Vector3 from);
    // Counts an enemy the beam takes away as defeated, so its stage can still be cleared.
    static void TakeAway(RagController* rag, platform::Vector3 where);
    bool warnedTarget_ = false;
};

}  // namespace game
