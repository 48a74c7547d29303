#pragma once
// The enemy's face: hides the emotion marks of the model when it first runs and passes the death
// on to the eyes. Its hit and emotion hooks are kept for the scene and have no effect.
#include <string>

#include "platform/core/Core.h"

namespace game {

class AngryManager;
class RagController;

class EmotionController : public platform::Component {
public:
    platform::Ref<platform::GameObject> angries;
    platform::Ref<platform::GameObject> happy;
    platform::Ref<platform::GameObject> tears;
    platform::Ref<platform::GameObject> laugh;
    int buffer = 0;
    platform::Ref<platform::GameObject> eyes;
    platform::Vector3 iniScaEye;
    platform::Vector3 iniScaAngries;
    platform::Vector3 iniScaHappy;
    platform::Vector3 iniScaTears;
    platform::Vector3 iniScaLaugh;
    int emotion = 0;
    int ebuffer = 0;
    platform::Ref<RagController> ragController;
    std::string AngrySlap;
    int preEbuffer = 0;
    std::string ReactionFast;
    int targetBuffer = 0;
    platform::Ref<AngryManager> angryManager;
    int angryBuffer = 0;

    void Start() override;

    // Puts on the dead eyes.
    void StretchEye();
    // The face of a fist resting on the head or body at `hitPos`.
    void MakeEmotionFace(platform::Vector3 hitPos);
    void MakeEmotionBody();
    void ForceAngry();
    // The first descendant named `name`, depth first: a match under an earlier child wins.
    static platform::GameObject* FindDeepChild(platform::Transform& parent, const std::string& name);

private:
    bool isAngryLocked = false;

    static void Hide(platform::GameObject* mark, platform::Vector3& iniSca);
};

}  // namespace game
