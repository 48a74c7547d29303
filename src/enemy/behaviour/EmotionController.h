#pragma once
// The enemy's face. Only the calls of the hit sensors and the death are here so far; the faces
// come with the faces.
#include "platform/core/Core.h"

namespace game {

class EmotionController : public platform::Component {
public:
    // Puts on the dead eyes.
    void StretchEye();
    // The face of a fist resting on the head or body at `hitPos`.
    void MakeEmotionFace(platform::Vector3 hitPos);
};

}  // namespace game
