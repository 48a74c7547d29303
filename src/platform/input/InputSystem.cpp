/*
 * Queues touch and mouse input as it arrives and publishes it once a frame from OnFrameBegin.
 * Script events join the fed ones, a grab takes its share, the rest is applied at most one event
 * per finger, and the pointer then follows the touches or, without any, the mouse. Events that
 * must wait stay queued, so a tap that begins and ends between two frames is still seen as down,
 * then up. Each step works on what the one before left behind, so their order matters.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
bool isEnd(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

InputSystem::InputSystem(Engine& engine) : nextFrame_(engine.frameCount()) {}

InputSystem& InputSystem::Of(Engine& engine) {
    if (auto* s = engine.system<InputSystem>()) return *s;
    return engine.AddSystem<InputSystem>(engine);
}

void InputSystem::LoadScript(const std::string& path) { SetScript(InputScript::Load(path)); }

void InputSystem::SetScript(const InputScript& script) {
    // Events whose frame has already passed are not skipped; takeScriptEvents queues them on the
    // next frame.
    script_ = script.events();
    scriptNext_ = 0;
}

void InputSystem::FeedTouch(int fingerId, TouchPhase phase, float x, float y) {
    queued_.push_back({fingerId, phase, {x, y}});
}

void InputSystem::FeedMouse(float x, float y, bool buttonPressed) { mouseQueue_.push_back({{x, y}, buttonPressed}); }

Touch* InputSystem::findTouch(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::OnFrameBegin() {
    ++nextFrame_;
    // An ended touch stays listed for the frame in which it ended and goes here, before new
    // events, so its finger can begin again as a new touch.
    std::erase_if(touches_, [](const Touch& t) { return isEnd(t.phase); });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::Zero();
    }
    takeScriptEvents();
    // Asked once, so touches and mouse act on the same answer for the whole frame.
    const bool grabUp = grab_.isUp && grab_.isUp();
    giveGrabbedTouches(grabUp);
    applyTouchEvents();
    const bool wasHeld = held_;
    // While there are touches, mouse states stay in their queue. A primary finger that is no
    // longer listed still goes through the touch path, which releases the button.
    if (primaryFinger_ >= 0 || !touches_.empty()) updatePointerFromTouches();
    else updatePointerFromMouse(grabUp);
    down_ = held_ && !wasHeld;
    up_ = !held_ && wasHeld;
}

void InputSystem::takeScriptEvents() {
    const long long now = frame();
    for (; scriptNext_ < script_.size() && script_[scriptNext_].frame <= now; ++scriptNext_) {
        const auto& e = script_[scriptNext_];
        queued_.push_back({e.fingerId, e.phase, e.position});
    }
}

void InputSystem::giveGrabbedTouches(bool grabUp) {
    if (grabUp) {
        // The game sees its running touches cancelled, and their fingers stay grabbed until they
        // end, even if the grab goes down earlier. The game therefore never gets the tail of such
        // a gesture.
        for (auto& t : touches_) {
            if (isEnd(t.phase)) continue;
            t.phase = TouchPhase::Canceled;
            grabbed_.insert(t.fingerId);
        }
    }
    // The test also updates grabbed_ and relies on queue order: a Began taken here makes the same
    // finger's later moves go to the grab too, until its end releases the finger.
    std::erase_if(queued_, [&](const TouchEvent& e) {
        if (!grabbed_.count(e.fingerId) && !(grabUp && e.phase == TouchPhase::Began)) return false;
        if (isEnd(e.phase)) grabbed_.erase(e.fingerId);
        else grabbed_.insert(e.fingerId);
        if (grab_.take) grab_.take(e.fingerId, e.phase, e.position);
        return true;
    });
}

// A move right after another move of the same finger only updates its position.
void InputSystem::mergeMoves() {
    std::deque<TouchEvent> merged;
    std::map<int, size_t> lastOf;  // finger -> index of its latest event in `merged`
    // Began, Moved, Moved, Ended becomes Began, Moved, Ended with the later move's position. Other
    // fingers' events in between do not prevent this. Unmerged, each move would take a frame of
    // its own and the touch would lag behind.
    for (const auto& e : queued_) {
        auto last = lastOf.find(e.fingerId);
        if (e.phase == TouchPhase::Moved && last != lastOf.end() && merged[last->second].phase == TouchPhase::Moved) {
            merged[last->second].position = e.position;
            continue;
        }
        lastOf[e.fingerId] = merged.size();
        merged.push_back(e);
    }
    queued_ = std::move(merged);
}

void InputSystem::applyTouchEvents() {
    mergeMoves();
    std::set<int> changed, waiting;  // fingers whose further events wait for the next frame
    std::deque<TouchEvent> later;
    for (const auto& e : queued_) {
        // Once one event of a finger is put off, its later ones must follow, or they would be
        // applied out of order.
        if (changed.count(e.fingerId) || waiting.count(e.fingerId)) {
            later.push_back(e);
            continue;
        }
        // Only a Began that finds no room is retried. Other phases fail when the finger is not
        // touching, and are dropped.
        if (applyTouchEvent(e, changed, waiting)) {
            changed.insert(e.fingerId);
        } else if (e.phase == TouchPhase::Began) {  // no room this frame
            later.push_back(e);
            waiting.insert(e.fingerId);
        }
    }
    queued_ = std::move(later);
}

// Cancels the oldest touch that has not changed this frame; nullptr when every one has.
Touch* InputSystem::makeRoom(const std::set<int>& changed) {
    // New touches are added at the back, so the first match is the oldest. It is cancelled, not
    // erased, so the game can see it end.
    for (auto& t : touches_)
        if (!changed.count(t.fingerId) && !isEnd(t.phase)) {
            Log::Warning("Input: more than " + std::to_string(kMaxTouches) + " touches; finger " +
                         std::to_string(t.fingerId) + " is cancelled");
            t.phase = TouchPhase::Canceled;
            return &t;
        }
    return nullptr;
}

bool InputSystem::applyTouchEvent(const TouchEvent& e, const std::set<int>& changed, std::set<int>& waiting) {
    Touch* t = findTouch(e.fingerId);
    if (e.phase == TouchPhase::Began) {
        // A Began for a finger that is already touching restarts that touch in place and needs no
        // room.
        if (!t) {
            // Ending touches do not count, so the list can hold more than kMaxTouches entries
            // until the next frame clears them.
            const auto down = std::count_if(touches_.begin(), touches_.end(), [](const Touch& d) { return !isEnd(d.phase); });
            if (static_cast<size_t>(down) >= kMaxTouches) {
                Touch* old = makeRoom(changed);
                if (!old) return false;
                // Holding back the cancelled finger's queued events keeps them from overwriting
                // Canceled in this frame.
                waiting.insert(old->fingerId);
            }
            t = &touches_.emplace_back();
        }
        *t = Touch{e.fingerId, e.position, Vector2::Zero(), TouchPhase::Began};
        return true;
    }
    if (!t) {
        Log::Warning("Input: " + std::string(TouchPhaseName(e.phase)) + " for finger " + std::to_string(e.fingerId) +
                     " that is not touching; ignored");
        return false;
    }
    // Must come before the position is overwritten: going from x 10 to 18 gives a delta of 8.
    t->deltaPosition = e.position - t->position;
    t->position = e.position;
    t->phase = e.phase;
    return true;
}

void InputSystem::updatePointerFromTouches() {
    // Only a touch that begins in this frame can become primary. When the primary finger lifts,
    // another one already down does not take over the button.
    if (primaryFinger_ < 0) {
        auto first = std::find_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Began; });
        if (first == touches_.end()) return;
        primaryFinger_ = first->fingerId;
    }
    Touch* t = findTouch(primaryFinger_);
    if (!t) {  // replaced or lost; release the button
        primaryFinger_ = -1;
        held_ = false;
        return;
    }
    // The position is also updated on the ending frame, so a release is read where the finger
    // left.
    mousePosition_ = t->position;
    held_ = !isEnd(t->phase);
    if (!held_) primaryFinger_ = -1;
}

void InputSystem::updatePointerFromMouse(bool grabUp) {
    // Positions pass through; a button change ends this frame's share so every press is seen.
    while (!mouseQueue_.empty()) {
        MouseState s = mouseQueue_.front();
        mouseQueue_.pop_front();
        mousePosition_ = s.position;
        // A press and release queued together take two frames: the break leaves the release for
        // the next one, giving down_ first and up_ after it.
        if (s.pressed != mousePressed_) {
            mousePressed_ = s.pressed;
            break;
        }
    }
    // A press held while a grab is up stays hidden until the button is released, even if the grab
    // goes down first.
    if (!mousePressed_) mouseGrabbed_ = false;
    else if (grabUp) mouseGrabbed_ = true;
    held_ = mousePressed_ && !mouseGrabbed_;
}

}  // namespace platform
