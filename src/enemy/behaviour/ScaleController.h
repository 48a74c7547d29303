#pragma once
// Gives an enemy its own size and body shape when the stage starts: a clamped normal draw for the
// size of its group, another for the fat or thin shape of its body mesh.
#include "platform/core/Core.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

class ScaleController : public platform::Component {
public:
    platform::Ref<platform::SkinnedMeshRenderer> skinnedMeshRenderer;
    platform::Ref<platform::GameObject> enemy;
    platform::Ref<platform::GameObject> dummy;
    bool isTest = false;

    void Start() override;

    // One standard normal number (Box-Muller); a draw that makes it non-finite counts as 0.
    float GetNormalRandom();
    static float NormalFrom(float p, float q);
    // Scale 1 + 0.25 g, kept within 0.85..1.15.
    void ApplySize(float g);
    // Normal below |h|^0.7 = 0.2, else fat (h > 0) or thin, weighted by how far h is from 0.
    void ApplyBodyShape(float h);
};

}  // namespace game
