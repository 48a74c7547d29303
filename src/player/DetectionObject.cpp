/*
 * Handles props that stay inside the trigger: in two-hand mode the nearer hand is given the prop,
 * and in either mode its outline is switched off. The hands and the mode are read through the
 * PlayerController found in Start, so without one nothing happens to props.
 */
#include "player/DetectionObject.h"

#include "enemy/behaviour/OutlineController.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Render.h"
#include "player/DetectionCube.h"
#include "player/HandController.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(DetectionObject, r) {
    r.Field("isDetected", &DetectionObject::isDetected);
    r.Field("detectionPosition", &DetectionObject::detectionPosition);
    r.Field("hc", &DetectionObject::hc);
    r.Field("rhc", &DetectionObject::rhc);
    r.Field("lhc", &DetectionObject::lhc);
    r.Field("pc", &DetectionObject::pc);
    r.Field("deadBuffer", &DetectionObject::deadBuffer);
    r.Field("Grab_Object", &DetectionObject::Grab_Object);
    r.Field("DoubleHand", &DetectionObject::DoubleHand);
    r.Field("stageNum", &DetectionObject::stageNum);
}

namespace {
constexpr int kDeadGuard = 40;
}

// Returns null after logging a warning, whether the object or its component is absent, so callers
// must accept a missing hand.
HandController* DetectionObject::HandOn(const char* objectName) {
    GameObject* go = Find(objectName);
    HandController* hand = go ? go->GetComponent<HandController>() : nullptr;
    if (!hand) Log::Warning(Format("DetectionObject: no HandController on a scene object \"{0}\"", objectName));
    return hand;
}

void DetectionObject::Start() {
    GameObject* player = Find("Player");
    pc = player ? player->GetComponent<PlayerController>() : nullptr;
    if (!pc) Log::Warning("DetectionObject: no PlayerController on a scene object \"Player\"; props are left alone");
    stageNum = PlayerPrefs::GetInt("totalLevel", 1);
    DoubleHand = PlayerPrefs::GetString("DoubleHand");
    const bool twoHands = DoubleHand == "On1" || (DoubleHand == "On2" && stageNum >= 2);
    if (twoHands && pc) {
        // Stored on the player, not here, because HoldWithNearerHand reads both hands from there.
        pc->rhc = HandOn("RightHand");
        pc->lhc = HandOn("LeftHand");
    }
    Grab_Object = PlayerPrefs::GetString("GrabObject");
    if (Grab_Object == "Default") Destroy(gameObject());  // at the end of this frame
}

void DetectionObject::OnTriggerStay(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Props") || !pc) return;
    GameObject* prop = other->gameObject();
    const std::string& mode = pc->DoubleHand;
    const bool oneHand = mode == "Off" || (mode == "On2" && PlayerPrefs::GetInt("totalLevel", 1) == 1);
    // This uses the level read in Start, while the one-hand test reads the stored one now. With
    // "On2", a stored level of 2 and a stageNum of 1 match neither mode, and the prop is left
    // alone.
    const bool twoHands = !oneHand && (mode == "On1" || (mode == "On2" && stageNum >= 2));
    if (!oneHand && !twoHands) return;
    const bool engaged = pc->dc && pc->dc->isDetected != 0;
    // Props wait while an enemy is engaged and until the player's deadBuffer passes 40: at 40 this
    // still returns, at 41 it goes on.
    if (engaged || pc->deadBuffer <= kDeadGuard) return;
    if (twoHands) HoldWithNearerHand(prop);
    OutlineOff(prop);
}

void DetectionObject::HoldWithNearerHand(GameObject* prop) {
    HandController* right = pc->rhc.get();
    HandController* left = pc->lhc.get();
    if (!right || !left) return;
    const Vector3 at = prop->transform().position();
    const float a = Vector3::Distance(right->transform().position(), at);
    const float b = Vector3::Distance(left->transform().position(), at);
    // At equal distances neither hand is changed, so the prop stays with whichever had it.
    if (a == b) return;
    HandController* nearer = a < b ? right : left;
    HandController* other = a < b ? left : right;
    nearer->holdingProps = prop;
    // With the right hand at 1.2 and the left at 0.8, the left gets the prop and the right is
    // emptied. Clearing the other hand keeps one prop from being in both as they move.
    other->holdingProps = nullptr;
    Log::Info("Props Detected" + prop->name());
}

void DetectionObject::OutlineOff(GameObject* prop) {
    Outline* outline = prop->GetComponent<Outline>();
    if (!outline) return;
    outline->set_enabled(false);
    // Reached only for props that have an Outline; the controller is optional.
    if (auto* controller = prop->GetComponent<OutlineController>()) controller->set_enabled(false);
}

}  // namespace game
