#pragma once
// An indexed list of feedback items played together or one by one; ticks the playing ones every
// frame. Items come from scene data ("feedbacks", a list of FeedbackSpec) or from code.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/effects/Feedback.h"
#include "platform/effects/FeedbackSpec.h"

namespace platform {

class FeedbackPlayer : public Component {
public:
    std::vector<std::shared_ptr<Feedback>> Feedbacks;
    std::vector<FeedbackSpec> specs;  // scene field "feedbacks"

    void Awake() override;
    void Update() override;
    void OnDisable() override { StopFeedbacks(); }

    void PlayFeedbacks() { PlayFeedbacks(transform().position(), 1); }
    void PlayFeedbacks(Vector3 position, float intensity);
    // One item; an index outside the list does nothing.
    void PlayFeedback(int index, Vector3 position, float intensity);
    void StopFeedbacks();
    bool IsPlaying() const;
    Feedback* Item(int index) const;
};

}  // namespace platform
