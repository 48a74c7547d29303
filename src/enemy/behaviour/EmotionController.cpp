/*
 * Looks up the emotion marks and the eyes by name among the model's descendants, stores their
 * original scales and hides the marks. The work happens in Start, which also reads two preferences
 * and finds the ragdoll on the same object. StretchEye later relies on the eyes reference found
 * there and hands over to the EyeBlinck component; the remaining emotion hooks have empty bodies.
 */
#include "enemy/behaviour/EmotionController.h"

#include "enemy/behaviour/AngryManager.h"
#include "enemy/behaviour/EyeBlinck.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EmotionController, r) {
    r.Field("angries", &EmotionController::angries);
    r.Field("happy", &EmotionController::happy);
    r.Field("tears", &EmotionController::tears);
    r.Field("laugh", &EmotionController::laugh);
    r.Field("buffer", &EmotionController::buffer);
    r.Field("eyes", &EmotionController::eyes);
    r.Field("iniScaEye", &EmotionController::iniScaEye);
    r.Field("iniScaAngries", &EmotionController::iniScaAngries);
    r.Field("iniScaHappy", &EmotionController::iniScaHappy);
    r.Field("iniScaTears", &EmotionController::iniScaTears);
    r.Field("iniScaLaugh", &EmotionController::iniScaLaugh);
    r.Field("emotion", &EmotionController::emotion);
    r.Field("ebuffer", &EmotionController::ebuffer);
    r.Field("ragController", &EmotionController::ragController);
    r.Field("AngrySlap", &EmotionController::AngrySlap);
    r.Field("preEbuffer", &EmotionController::preEbuffer);
    r.Field("ReactionFast", &EmotionController::ReactionFast);
    r.Field("targetBuffer", &EmotionController::targetBuffer);
    r.Field("angryManager", &EmotionController::angryManager);
    r.Field("angryBuffer", &EmotionController::angryBuffer);
    r.Method("StretchEye", &EmotionController::StretchEye);
    r.Method("MakeEmotionBody", &EmotionController::MakeEmotionBody);
    r.Method("ForceAngry", &EmotionController::ForceAngry);
}

void EmotionController::Start() {
    ReactionFast = PlayerPrefs::GetString("ReactionFast");
    // Only the exact strings "On" and "Off" choose a value, 35 or 70. With anything else, such as
    // a preference that was never saved, targetBuffer keeps what it held before.
    if (ReactionFast == "On") targetBuffer = 35;
    else if (ReactionFast == "Off") targetBuffer = 70;
    AngrySlap = PlayerPrefs::GetString("AngrySlap");

    Transform& root = transform();
    // Each lookup overwrites its field, so a reference set beforehand is lost, and a name that is
    // not found leaves null. Hide and the check on eyes accept that null.
    angries = FindDeepChild(root, "Angries");
    laugh = FindDeepChild(root, "Laugh");
    happy = FindDeepChild(root, "Tere");
    tears = FindDeepChild(root, "Tears");
    eyes = FindDeepChild(root, "Eyes");

    // The marks stay hidden: nothing shows them again.
    Hide(angries.get(), iniScaAngries);
    Hide(happy.get(), iniScaHappy);
    Hide(tears.get(), iniScaTears);
    Hide(laugh.get(), iniScaLaugh);
    if (eyes) iniScaEye = eyes->transform().localScale();

    emotion = Random::Int(0, 3);
    ragController = GetComponent<RagController>();
}

void EmotionController::Hide(GameObject* mark, Vector3& iniSca) {
    if (!mark) return;
    // The scale has to be saved before it is zeroed. Calling Hide twice on the same mark would
    // store zero as its original scale.
    iniSca = mark->transform().localScale();
    mark->transform().set_localScale(Vector3::Zero());
    mark->SetActive(false);
}

void EmotionController::StretchEye() {
    // Null when the model has no "Eyes" object; the call then does nothing, as it does when that
    // object carries no EyeBlinck.
    if (!eyes) return;
    if (auto* blink = eyes->GetComponent<EyeBlinck>()) blink->StretchEyes();
}

void EmotionController::MakeEmotionFace(Vector3 /*hitPos*/) {}
void EmotionController::MakeEmotionBody() {}
void EmotionController::ForceAngry() {}

// Recursion ends at a transform without children, where the loop body does not run. The starting
// transform's own name is not compared.
GameObject* EmotionController::FindDeepChild(Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        Transform* child = parent.GetChild(i);
        if (child->name() == name) return child->gameObject();
        if (GameObject* found = FindDeepChild(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace game
