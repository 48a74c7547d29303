#pragma once
// Makes a floating word on the screen canvas at the screen point of a world hit point: a plain
// word, or with "AmecomiText" "On" a comic word in a speech bubble turned towards the screen's
// centre. No path of the game calls it.
#include <memory>
#include <string>

#include "platform/core/Core.h"

namespace game {

class PlayerController;
class RagController;

class FlyTextGenerator : public platform::Component {
public:
    platform::Ref<PlayerController> playerController;
    std::shared_ptr<platform::Prefab> prefab;   // the plain word
    std::shared_ptr<platform::Prefab> prefab2;  // the comic word: "FlyTexNew" and its bubble "BG"
    platform::Ref<platform::GameObject> parentObject;
    std::string AmecomiText;
    int deadNum = 0;

    // `rc` is the struck enemy; its head places a comic word. Returns the word, or nullptr.
    platform::GameObject* GenerateText(platform::Vector3 worldPos, RagController* rc);

private:
    platform::GameObject* MakeWord(const std::shared_ptr<platform::Prefab>& word);
    static float ClampX(float screenX);
    void TurnBubble(platform::GameObject& word, float x, float y);
};

}  // namespace game
