#pragma once
// Watches, after every physics step, whether bodies stay whole and on the stage: the widest gap of
// any enemy's joint (the two bodies' anchors of a built joint) while the enemy lives and in the
// 2 s of game time after its death, and the lowest and the farthest dynamic body. Heights are
// taken from the stage's floor, distances from its centre along its axes (its walls stand at 16),
// both read from the stage's "Bounds" object. Body positions are their pivots.
#include <string>
#include <unordered_map>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace bench {

struct BodyFigures {
    float aliveGap = 0;          // widest joint gap of a live enemy
    std::string aliveGapAt;
    float deadGap = 0;           // ... in the 2 s after its death
    std::string deadGapAt;
    float lowest = 0;            // lowest dynamic body, height over the floor (negative: below it)
    std::string lowestWhat;
    float farthest = 0;          // farthest dynamic body, max(|x|, |z|) from the stage's centre
    std::string farthestWhat;
    int deaths = 0;
    long long unreadJoints = 0;  // samples of joints whose constraint kind it cannot read
    bool seen = false;           // any body was looked at

    void Merge(const BodyFigures& o);
};

class BodyWatch : public platform::EngineSystem {
public:
    static constexpr double kAfterDeathSeconds = 2.0;

    explicit BodyWatch(platform::Engine& engine) : engine_(engine) {}
    int order() const override { return 60; }  // after the game's physics step
    void OnFixedStep(float dt) override;

    const BodyFigures& figures() const { return figures_; }
    // Game time of the latest death seen; negative before any.
    double lastDeathTime() const { return lastDeath_; }

private:
    void watchJoints();
    void watchBodies();

    platform::Engine& engine_;
    BodyFigures figures_;
    std::unordered_map<platform::ObjectId, double> deathTimes_;  // by the enemy's instance id
    double lastDeath_ = -1;
};

// "Group2/leftHand": what a body is, named by its object and the enemy group or parent it sits in.
std::string DescribeObject(const platform::GameObject& go);

}  // namespace bench
