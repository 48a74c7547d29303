// The chicken flock and the fish.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "enemy/behaviour/OutlineController.h"
#include "platform/data/JsonPrefab.h"
#include "platform/physics/Physics.h"
#include "props/ChickenController.h"
#include "props/ChickenGenerator.h"
#include "props/FishController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;
using game::ChickenController;

// A stage with flat ground and one chicken generator, stepped once so that the flock exists when a
// test begins. h must stay the first member, because the initialiser of stage already creates an
// object through it.
struct Flock {
    support::GameHarness h;
    GameObject* stage = h.Create("Stage");
    game::ChickenGenerator* generator = nullptr;
    explicit Flock(uint64_t seed, float minX = -3, float maxX = 3, float minZ = 2, float maxZ = 8)
        : h(support::ShippedAssets(seed)) {
        GameObject* ground = h.Create("Ground", &stage->transform());
        ground->transform().set_position({0, -0.5f, 0});
        // The box is 1 high and centred at -0.5, so its top lies at y = 0 and an iniY of 0.05
        // starts the birds just above it.
        ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
        GameObject* g = h.Create("Chickens", &stage->transform());
        generator = g->AddComponent<game::ChickenGenerator>();
        // The settings go in before h.Step(), since the flock is expected to be there once that
        // step is over.
        generator->minX = minX;
        generator->maxX = maxX;
        generator->minZ = minZ;
        generator->maxZ = maxZ;
        generator->iniY = 0.05f;
        generator->chikenResource = data::JsonPrefab::Load("props/Chicken.json");
        h.Step();
    }
    // Searches the engine afresh at each call. The vector holds plain pointers to objects the
    // engine keeps, so a pointer may outlive the vector but not the Flock.
    std::vector<ChickenController*> chickens() { return h.engine().FindObjectsOfType<ChickenController>(); }
};

TEST(Chickens, AFlockIsSevenToTwelveChickensAllFacingOneWayUnderTheGeneratorsParent) {
    // Six sizes, 7 to 12, are allowed; at least three of them must turn up over the twelve seeds,
    // which a constant count could not manage.
    std::set<size_t> sizes;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Flock f(seed);
        const auto flock = f.chickens();
        ASSERT_GE(flock.size(), 7u) << seed;
        ASSERT_LE(flock.size(), 12u) << seed;
        sizes.insert(flock.size());
        const Quaternion yaw = flock.front()->transform().rotation();
        for (ChickenController* c : flock) {
            EXPECT_LT(Quaternion::Angle(c->transform().rotation(), yaw), 0.5f) << seed;
            EXPECT_EQ(c->transform().parent(), &f.stage->transform());
        }
    }
    EXPECT_GE(sizes.size(), 3u);  // the count is drawn, not fixed
}

TEST(Chickens, HalfLoseOutlineAndTagTheOthersKeepTheTemplates) {
    // Four flocks hold at least 4 x 7 = 28 chickens. Both counters must end above zero, or one
    // side of the strip condition would have gone unchecked while the loop still passed.
    int stripped = 0, kept = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        Flock f(seed);
        for (ChickenController* c : f.chickens()) {
            // A stripped bird keeps both components, merely disabled, so the GetComponent calls
            // below find them either way.
            const bool strip = c->isProps == 2 || c->isProps == 3;
            EXPECT_EQ(c->tag(), strip ? "Untagged" : "Props");
            EXPECT_EQ(c->GetComponent<Outline>()->enabled(), !strip);
            EXPECT_EQ(c->GetComponent<game::OutlineController>()->enabled(), !strip);
            (strip ? stripped : kept)++;
        }
    }
    EXPECT_GT(stripped, 0);
    EXPECT_GT(kept, 0);
}

TEST(Chickens, WanderInsideTheFixedBoxWhateverTheSpawnBoxAndRestOneToFiveSeconds) {
    Flock f(5, 20, 30, -40, -30);  // spawned far outside the wander box
    // 1500 physics steps of 0.02 s are 30 s, in which a bird covers about 15 units, half of what
    // it has to cross in z alone.
    for (int step = 0; step < 1500; ++step) {
        f.h.StepPhysics(1);
        for (ChickenController* c : f.chickens()) {
            if (c->isMoving) {
                EXPECT_GE(c->targetPos.x, -3.5f);
                EXPECT_LE(c->targetPos.x, 3.5f);
                EXPECT_GE(c->targetPos.z, 0);
                EXPECT_LE(c->targetPos.z, 19);
            }
        }
        if (step == 0) {  // the first step already picks a target
            for (ChickenController* c : f.chickens()) EXPECT_TRUE(c->isMoving);
        }
    }
    // As nobody arrives, an average of two picks per bird means that targets are also renewed on
    // the way, not just after a rest.
    EXPECT_GE(f.h.log().Count("SetNewTarget"), static_cast<int>(f.chickens().size()) * 2);
    // Spawned 30 units away at half a unit a second: nobody has arrived yet.
    EXPECT_EQ(f.h.log().Count("Reached target"), 0);

    // This flock spawns inside the wander box, so targets are close enough to be reached within
    // 3000 steps, a minute of game time.
    Flock near(6, -1, 1, 1, 3);
    int arrivals = 0;
    std::map<ChickenController*, bool> wasMoving;
    for (int step = 0; step < 3000 && arrivals < 3; ++step) {
        near.h.StepPhysics(1);
        for (ChickenController* c : near.chickens()) {
            // An arrival is the change from moving to resting between two steps. The map gives
            // false for a bird not seen before, so its first appearance cannot count as one.
            if (wasMoving[c] && !c->isMoving) {  // arrived on this step
                EXPECT_GE(c->idleTime, 1);
                EXPECT_LE(c->idleTime, 5);
                // Within 0.1 when it checked, before the step it still walked.
                EXPECT_LT(Vector3::Distance(c->transform().position(), c->targetPos), 0.15f);
                EXPECT_FALSE(c->GetComponent<Animator>()->GetBool("isMove"));
                ++arrivals;
            }
            // Stored after the check; stored before it, the two values would be equal and no
            // arrival would be found.
            wasMoving[c] = c->isMoving;
        }
    }
    EXPECT_GE(arrivals, 1);
}

// Degrees between the body's own up and the world's. A turn about the upright axis leaves it at 0,
// while a bird lying on its side gives 90.
float Tilt(const Transform& t) { return Vector3::Angle(t.rotation() * Vector3::Up(), Vector3::Up()); }

TEST(Chickens, TurnATenthOfTheWayToTheirTargetEachStepAndStayUpright) {
    struct Case {
        const char* name;
        float rise;  // the target's height over the chicken's
    };
    // A bird aiming straight at a target 1.5 higher and 5 away would pitch by about 16.7 degrees,
    // far over the 0.5 allowed at the end, so these cases show that height stays out of the turn.
    for (Case c : {Case{"level", 0}, Case{"higher", 1.5f}, Case{"lower", -1}}) {
        SCOPED_TRACE(c.name);
        support::GameHarness h(support::ShippedAssets(2));
        GameObject* stage = h.Create("Stage");
        GameObject* ground = h.Create("Ground", &stage->transform());
        ground->transform().set_position({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
        GameObject* bird = h.engine().Instantiate(*data::JsonPrefab::Load("props/Chicken.json"), &stage->transform());
        bird->transform().set_position({0, 0.02f, 5});
        auto* chicken = bird->GetComponent<ChickenController>();
        h.Step();
        // Comes after h.Step(), since only coroutines already started can be stopped. Together
        // with the long idleTime it keeps the bird from replacing the test's target during the 172
        // steps (3.44 s) that follow.
        chicken->StopAllCoroutines();  // no delayed pick of its own
        chicken->isMoving = false;
        chicken->idleTime = 100;
        h.StepPhysics(20);  // landed
        // Identity faces +z, so a target towards +x lies 90 degrees to the right. The reset waits
        // for the landing so that a turn picked up in the fall does not count.
        bird->transform().set_rotation(Quaternion::Identity());
        h.StepPhysics(1);
        chicken->targetPos = bird->transform().position() + Vector3(5, c.rise, 0);  // a quarter turn to its right
        chicken->isMoving = true;
        h.StepPhysics(1);
        const float yaw = bird->transform().eulerAngles().y;
        // A tenth of 90 degrees is 9; the bounds leave some room for the physics but rule out a
        // snap straight to the target.
        EXPECT_GT(yaw, 7.0f);
        EXPECT_LT(yaw, 9.5f);
        // After 150 steps 0.9^150 of the turn would remain, practically nothing, and the bird has
        // walked about 1.5 of the 5 units, so there is still a target to face.
        h.StepPhysics(150);
        // Facing its target across the ground, whatever the target's height (a little behind: the
        // ground's friction keeps turning it about its upright axis).
        Vector3 to = chicken->targetPos - bird->transform().position();
        to.y = 0;
        const Vector3 forward = bird->transform().rotation() * Vector3::Forward();
        EXPECT_LT(Vector3::Angle(forward, to), 15.0f);
        EXPECT_LT(Tilt(bird->transform()), 0.5f);
    }
}

// The shipped farm without its enemies (who may stand in a chicken's way for good): every chicken
// keeps upright and keeps reaching its targets, which lie on the farm's ground inside its walls.
TEST(Chickens, KeepWalkingUprightForTenMinutesOnTheFarm) {
    support::GameHarness h(support::ShippedAssets(4));
    GameObject* farm = h.engine().Instantiate(*Assets::Load<Prefab>("stages/water.json"));
    ASSERT_NE(farm, nullptr);
    // Destroyed at once, before the first step, so the enemies get no frame in which to block a
    // bird. Find's result is used unchecked: each name must exist in the farm.
    for (const char* enemies : {"Group1", "Group2", "Group3", "Enemies", "EnemyNameManager"})
        h.engine().DestroyImmediate(farm->transform().Find(enemies)->gameObject());
    h.Step();
    const auto flock = h.engine().FindObjectsOfType<ChickenController>();
    ASSERT_GE(flock.size(), 7u);
    std::map<ChickenController*, int> arrivals, late;
    std::map<ChickenController*, bool> wasMoving;
    float worst = 0;
    // 30000 steps are 600 s, and those after 24000 are the last 120 s. The separate late count
    // catches a bird that made its ten arrivals early and then got stuck.
    for (int step = 1; step <= 30000; ++step) {
        h.StepPhysics(1);
        for (ChickenController* c : flock) {
            if (wasMoving[c] && !c->isMoving) {
                ++arrivals[c];
                if (step > 24000) ++late[c];
            }
            wasMoving[c] = c->isMoving;
            // Keeps the largest tilt over all birds and steps, so a stumble counts even if the
            // bird has righted itself by the end.
            worst = std::max(worst, Tilt(c->transform()));
        }
    }
    EXPECT_LT(worst, 1.0f);
    for (ChickenController* c : flock) {
        EXPECT_GE(arrivals[c], 10) << c->name();
        EXPECT_GE(late[c], 1) << c->name();  // still on its way in the last two minutes
    }
}

TEST(Chickens, AChickenMovedUnderAnotherParentStopsForGood) {
    Flock f(3);
    ChickenController* c = f.chickens().front();
    f.h.StepPhysics(5);
    GameObject* hand = f.h.Create("Hand");
    c->transform().SetParent(&hand->transform(), true);
    f.h.StepPhysics(2);
    EXPECT_EQ(c->isGrabed, 1);
    EXPECT_TRUE(c->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(c->GetComponent<Animator>()->GetBool("isGrab"));
    EXPECT_FALSE(c->GetComponent<Animator>()->GetBool("isMove"));
    const Vector3 at = c->transform().position();
    // Six seconds outlast the longest rest of five, so a pick that was pending at the grab has had
    // its time.
    f.h.StepSeconds(6);  // its delayed pick may come, but it walks no more
    EXPECT_LT(Vector3::Distance(c->transform().position(), at), 1e-3f);
}

struct Pond {
    support::GameHarness h{support::ShippedAssets()};
    GameObject* pond = h.Create("Pond");
    GameObject* fish = h.engine().Instantiate(*data::JsonPrefab::Load("props/Fish.json"), &pond->transform());
    game::FishController* controller = fish->GetComponent<game::FishController>();
    Pond() {
        // Placed before the first step because the swim range is laid around this x: 2 - 5 = -3
        // and 2 + 5 = 7.
        fish->transform().set_position({2, 1, 4});
        h.Step();
    }
};

TEST(Fish, SwimsBackAndForthFiveUnitsEitherSideAndMirrorsAtEachEnd) {
    Pond p;
    EXPECT_FLOAT_EQ(p.controller->minX, -3);
    EXPECT_FLOAT_EQ(p.controller->maxX, 7);
    struct Case { float t; float x; };
    // One unit a second each way makes a round of 20 s. 27.5 s is 7.5 s into the second round, so
    // x = -3 + 7.5 = 4.5. Time 0 is the left end, not the x the fish was placed at.
    for (Case c : {Case{0, -3}, Case{5, 2}, Case{10, 7}, Case{15, 2}, Case{20, -3}, Case{27.5f, 4.5f}})
        EXPECT_NEAR(p.controller->SwimX(c.t), c.x, 1e-4) << c.t;

    p.h.StepSeconds(9.9);  // swimming right, facing +x
    EXPECT_TRUE(p.controller->movingRight);
    EXPECT_FLOAT_EQ(p.fish->transform().localScale().x, 1);
    const Vector3 at = p.fish->transform().position();
    const float t = static_cast<float>(p.h.engine().time());
    EXPECT_NEAR(at.x, p.controller->SwimX(t), 1e-3);
    EXPECT_NEAR(at.y, 1 + 0.1f * std::sin(t), 1e-3);
    EXPECT_FLOAT_EQ(at.z, 4);
    const Quaternion before = p.fish->transform().rotation();
    // The turn at the right end falls at 10 s, between 9.9 and 10.4; the next 10 s pass the one at
    // 20 s.
    p.h.StepSeconds(0.5);  // past maxX: turned and mirrored
    EXPECT_FALSE(p.controller->movingRight);
    EXPECT_FLOAT_EQ(p.fish->transform().localScale().x, -1);
    EXPECT_NEAR(Quaternion::Angle(p.fish->transform().rotation(), before), 180, 0.1);
    p.h.StepSeconds(10);  // past minX: back again
    EXPECT_TRUE(p.controller->movingRight);
    EXPECT_FLOAT_EQ(p.fish->transform().localScale().x, 1);
}

TEST(Fish, AFishMovedUnderAnotherParentStopsAndLosesItsOutline) {
    Pond p;
    p.h.StepSeconds(1);
    GameObject* net = p.h.Create("Net");
    p.fish->transform().SetParent(&net->transform(), true);
    p.h.Step(2);
    EXPECT_EQ(p.controller->isGrabed, 1);
    // Removed, not just disabled as on a stripped chicken, so a pointer to either component taken
    // before the move must not be used after it.
    EXPECT_EQ(p.fish->GetComponent<Outline>(), nullptr);
    EXPECT_EQ(p.fish->GetComponent<game::OutlineController>(), nullptr);
    const Vector3 at = p.fish->transform().position();
    p.h.StepSeconds(2);
    EXPECT_EQ(p.fish->transform().position(), at);
}

}  // namespace
