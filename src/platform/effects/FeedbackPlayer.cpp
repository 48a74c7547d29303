/*
 * Turns the scene's specs into live items on waking, then passes play, stop and per-frame ticks on
 * to them. Items built from specs go behind those that code has already put in the list, and
 * indices count over both. The playing state lives in the items, so the player has to ask them for
 * it.
 */
#include "platform/effects/FeedbackPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/effects/SquashAndStretchFeedback.h"

namespace platform {

RAGTAP_COMPONENT(FeedbackPlayer, r) {
    r.Field("feedbacks", &FeedbackPlayer::specs);
    // PlayFeedbacks is overloaded; the cast picks the version without arguments.
    r.Method("PlayFeedbacks", static_cast<void (FeedbackPlayer::*)()>(&FeedbackPlayer::PlayFeedbacks));
    r.Method("StopFeedbacks", &FeedbackPlayer::StopFeedbacks);
}

namespace {
std::shared_ptr<Feedback> build(const FeedbackSpec& s, const std::string& owner) {
    if (s.type != "SquashAndStretch") {
        Log::Error("FeedbackPlayer on \"" + owner + "\": unknown feedback type \"" + s.type + "\"");
        return nullptr;
    }
    auto f = std::make_shared<SquashAndStretchFeedback>();
    f->target = s.target;
    // An axis outside 0..2 becomes 2, so -1 and 7 both give Z and the cast yields a named
    // SquashAxis.
    f->axis = static_cast<SquashAxis>(s.axis < 0 || s.axis > 2 ? 2 : s.axis);
    f->duration = s.duration;
    f->remapZero = s.remapZero;
    f->remapOne = s.remapOne;
    // A spec without curve keys keeps the item's own default curve.
    if (!s.curve.keys().empty()) f->curve = s.curve;
    return f;
}
}  // namespace

void FeedbackPlayer::Awake() {
    for (const FeedbackSpec& s : specs) {
        std::shared_ptr<Feedback> f = build(s, name());
        // A spec of unknown type leaves no gap: if spec 1 is dropped, spec 2 becomes item 1.
        if (!f) continue;
        f->label = s.label;
        f->active = s.active;
        f->useUnscaledTime = s.useUnscaledTime;
        Feedbacks.push_back(std::move(f));
    }
}

void FeedbackPlayer::Update() {
    Engine& e = gameObject()->engine();
    for (size_t i = 0; i < Feedbacks.size(); ++i) {
        // Looping by index and holding a copy of the pointer keep this valid if a Tick changes the
        // list: growth may move the storage, and a removed item lives until its Tick returns.
        std::shared_ptr<Feedback> f = Feedbacks[i];
        if (f && f->IsPlaying()) f->Tick(f->useUnscaledTime ? e.unscaledDeltaTime() : e.deltaTime());
    }
}

void FeedbackPlayer::PlayFeedbacks(Vector3 position, float intensity) {
    for (size_t i = 0; i < Feedbacks.size(); ++i)
        if (std::shared_ptr<Feedback> f = Feedbacks[i]) f->Play(position, intensity);
}

void FeedbackPlayer::PlayFeedback(int index, Vector3 position, float intensity) {
    if (Feedback* f = Item(index)) f->Play(position, intensity);
}

void FeedbackPlayer::StopFeedbacks() {
    for (auto& f : Feedbacks)
        if (f) f->Stop();
}

bool FeedbackPlayer::IsPlaying() const {
    for (auto& f : Feedbacks)
        if (f && f->IsPlaying()) return true;
    return false;
}

Feedback* FeedbackPlayer::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(Feedbacks.size())) return nullptr;
    return Feedbacks[static_cast<size_t>(index)].get();
}

}  // namespace platform
