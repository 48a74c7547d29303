// Placing an enemy at its layout position while the stage spawns: the hold through the second
// physics step and the release on the third, and the cases that leave an enemy where it was.
#include <gtest/gtest.h>

#include "enemy/EnemyRig.h"
#include "enemy/behaviour/MoveEnemy.h"
#include "platform/prefs/Prefs.h"
#include "stage/EnemyPositionController.h"
#include "stage/StageParamater.h"

namespace {

using namespace platform;
using enemytest::EnemyRig;

// Every case goes through Build, which writes the two flags, assembles a stage around one sleeping
// enemy rig, fills in the controller's fields and only then wakes the objects. Placement has
// already happened when Build returns, so the transforms can be read at once; StepPhysics comes in
// where the freeze and its release matter. The prefs, positions, rotations and index have to be in
// place before waking, or the controller would start from other values.
const Vector3 kFirst(3, 0.5f, 2);
const Vector3 kSecond(-4, 0, 6);

// stage root (StageParamater) -> group -> enemy root, as a stage template nests them.
class EnemyPlacement : public ::testing::Test {
protected:
    // Declared before rig and so destroyed after it: the rig still has its harness while it is
    // torn down.
    support::GameHarness h;
    GameObject* stage = nullptr;
    std::unique_ptr<EnemyRig> rig;
    game::EnemyPositionController* place = nullptr;

    void Build(const std::string& changePosition, const std::string& stageChange, bool nested = true,
               std::vector<Vector3> positions = {kFirst, kSecond}, int index = 0, bool moving = false) {
        h.prefs().SetString("ChangeEnemyPosition", changePosition);
        h.prefs().SetString("StageChange", stageChange);
        stage = h.engine().CreateGameObject("Stage", nullptr, true);
        stage->AddComponent<game::StageParamater>()->stageName = "test";
        GameObject* group = h.engine().CreateGameObject("Enemies", &stage->transform(), true);
        enemytest::EnemyRigOptions o;
        // Without a parent the enemy has no ancestor carrying StageParamater, which is the
        // situation the unreachable-parameters case needs.
        o.parent = nested ? &group->transform() : nullptr;
        o.deferAwake = true;
        rig = std::make_unique<EnemyRig>(h, o);
        // Added while the rig still sleeps, so the controller can find it on waking.
        if (moving) rig->dummyRoot->AddComponent<game::MoveEnemy>();
        place = rig->root->AddComponent<game::EnemyPositionController>();
        place->positions = std::move(positions);
        // These two rotations stay the same whatever positions a case passes; a third position,
        // index 2, therefore has no rotation of its own.
        place->rotations = {Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, 180, 0)};
        place->index = index;
        place->dummy = rig->dummyRoot;
        h.engine().Awaken(stage);
        // Waking the stage does not reach a rig that hangs outside it, so such a rig is woken
        // here, dummy first.
        if (!nested) {
            h.engine().Awaken(rig->dummyRoot);
            h.engine().Awaken(rig->root);
        }
    }
};

TEST_F(EnemyPlacement, HeldFrozenThroughTheSecondStepAndReleasedOnTheThird) {
    Build("On", "Off");
    // Placed on creation: the root fully, the dummy only in height (it has no movement).
    EXPECT_EQ(rig->root->transform().position(), kFirst);
    EXPECT_EQ(rig->root->transform().rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(rig->dummyRoot->transform().position(), Vector3(0, kFirst.y, 0));
    EXPECT_EQ(rig->dummyRoot->transform().rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(rig->rag->freezeBuffer, 1);

    for (int step = 1; step <= 2; ++step) {
        rig->root->transform().set_position(Vector3(9, 9, 9));  // placed again on each held step
        h.StepPhysics(1);
        EXPECT_TRUE(rig->allKinematic()) << "step " << step;
        EXPECT_EQ(rig->root->transform().position(), kFirst);
        EXPECT_EQ(rig->part("body")->velocity(), Vector3::Zero());
    }
    h.StepPhysics(1);
    EXPECT_TRUE(rig->noneKinematic());
    EXPECT_EQ(rig->rag->freezeBuffer, 0);
    // The same displacement as in the held steps, now after the release: three more steps leave it
    // at (9, 9, 9) instead of pulling it back to kFirst.
    rig->root->transform().set_position(Vector3(9, 9, 9));
    h.StepPhysics(3);
    EXPECT_EQ(rig->root->transform().position(), Vector3(9, 9, 9));
}

TEST_F(EnemyPlacement, ADummyWithMovementIsPlacedFully) {
    Build("On", "Off", true, {kFirst}, 0, true);
    EXPECT_EQ(rig->dummyRoot->transform().position(), kFirst);
    EXPECT_TRUE(place->moveEnemy);
}

TEST_F(EnemyPlacement, ZeroPositionOrNoEntryLeavesTheEnemyAloneAndFree) {
    // Index 1 is inside the list, but its entry is the zero vector, which counts as no placement.
    Build("On", "Off", true, {kFirst, Vector3::Zero()}, 1);
    EXPECT_EQ(rig->root->transform().position(), Vector3::Zero());
    EXPECT_EQ(rig->rag->freezeBuffer, 0);
    h.StepPhysics(1);
    EXPECT_TRUE(rig->noneKinematic());
}

TEST_F(EnemyPlacement, IndexOutsideThePositionsLeavesTheEnemyAlone) {
    Build("On", "Off", true, {kFirst}, 3);
    EXPECT_EQ(rig->root->transform().position(), Vector3::Zero());
    EXPECT_EQ(rig->rag->freezeBuffer, 0);
}

TEST_F(EnemyPlacement, MissingRotationFallsBackToTheFirstWithAWarning) {
    Build("On", "Off", true, {kFirst, kSecond, Vector3(1, 0, 1)}, 2);
    EXPECT_EQ(rig->root->transform().position(), Vector3(1, 0, 1));
    EXPECT_EQ(rig->root->transform().rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "no rotation 2"));
}

TEST_F(EnemyPlacement, SwitchedOffMovesNothing) {
    Build("Off", "On");
    h.StepPhysics(3);
    EXPECT_EQ(rig->root->transform().position(), Vector3::Zero());
    EXPECT_EQ(rig->rag->freezeBuffer, 0);
}

TEST_F(EnemyPlacement, VariantIndexComesFromTheStageOrFallsBackToTheFirst) {
    // Flags other than "On" and "Gradient" keep the scene's index.
    Build("On", "Off", true, {kFirst, kSecond}, 1);
    EXPECT_EQ(rig->root->transform().position(), kSecond);
}

TEST_F(EnemyPlacement, UnreachableStageParametersPlayTheFirstVariant) {
    // Gradient would take the index from the stage, which this rig cannot reach, so the 1 passed
    // here is overwritten with 0 and kFirst is used, not kSecond.
    Build("On", "Gradient", false, {kFirst, kSecond}, 1);
    EXPECT_EQ(place->index, 0);
    EXPECT_EQ(rig->root->transform().position(), kFirst);
}

}  // namespace
