#pragma once
// BlendShapeTextController: the enemy's talking mouth. It mimics speech by raising the vowel
// shapes of its mesh (1 a, 2 i, 3 o) through fixed letter patterns, with pauses between words.
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

class EnemyVoiceController;

class BlendShapeTextController : public platform::Component {
public:
    platform::Ref<platform::SkinnedMeshRenderer> skinnedMeshRenderer;
    float blendSpeed = 0.0f;
    std::vector<std::string> wordPatterns;
    float changeInterval = 0.0f;
    platform::Ref<EnemyVoiceController> evc;
    int isBubble = 0;
    platform::Ref<platform::ParticleSystem> ps;

    void Start() override;
    void Update() override;

    void SelectRandomWord();
    static int CharToBlendShapeIndex(char letter);

private:
    std::string currentWord;
    int wordIndex = 0;
    int currentBlendShapeIndex = 0;
    int previousBlendShapeIndex = 0;
    float currentWeight = 0.0f;
    float previousWeight = 0.0f;
    float changeTimer = 0.0f;
    float pauseTimer = 0.0f;
    bool isPaused = false;
    bool meshChecked = false;
    bool meshUsable = false;

    bool MeshUsable();
    void SetWeight(int index, float weight);
};

}  // namespace game
