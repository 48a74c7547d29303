// The fifteen-part humanoid test rig plays its idle and walk clips from the asset files, headless.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/anim/Anim.h"
#include "platform/core/Core.h"

using namespace platform;

namespace {

// Part name -> parent part ("" = the rig's root).
const std::pair<const char*, const char*> kParts[] = {
    {"body", ""},           {"body2", "body"},        {"head", "body2"},
    {"leftArm", "body2"},   {"leftForeArm", "leftArm"},   {"leftHand", "leftForeArm"},
    {"rightArm", "body2"},  {"rightForeArm", "rightArm"}, {"rightHand", "rightForeArm"},
    {"leftThigh", "body"},  {"leftLeg", "leftThigh"},     {"leftFoot", "leftLeg"},
    {"rightThigh", "body"}, {"rightLeg", "rightThigh"},   {"rightFoot", "rightLeg"},
};

// Each test gets a fresh engine with the fifteen parts built as objects under one "Dummy" root,
// and an animator on that root. The test then alternates between running frames through seconds()
// and reading poses from the part map.
struct AnimHumanoidRig : ::testing::Test {
    // Initialised before SetUp changes the asset root, so it holds the value TearDown has to put
    // back. The root is static and outlives the test.
    std::string oldRoot = Assets::Root();
    Engine engine;
    GameObject* root = nullptr;
    std::map<std::string, Transform*> part;
    Animator* anim = nullptr;

    void SetUp() override {
        Assets::SetRoot(std::string(RAGTAP_SOURCE_DIR) + "/assets");
        root = engine.CreateGameObject("Dummy");
        // Relies on the table listing a parent before its children: part.at() throws for a name
        // that has not been made yet.
        for (auto [name, parent] : kParts) {
            Transform* p = *parent ? part.at(parent) : &root->transform();
            part[name] = &engine.CreateGameObject(name, p)->transform();
        }
        anim = root->AddComponent<Animator>();
        anim->set_runtimeAnimatorController(AnimatorController::Load("anim/test/humanoid.controller.json"));
        // The test takes the walked distance from the root's z, so the clip's motion has to move
        // the root.
        anim->applyRootMotion = true;
    }
    void TearDown() override { Assets::SetRoot(oldRoot); }
    // Rounds to the nearest whole frame at 60 per second: 0.25 s is 15 + 0.5, cut to 15 frames.
    void seconds(float s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace

TEST_F(AnimHumanoidRig, AnimRigIdlesInPlaceThenWalksForward) {
    ASSERT_EQ(part.size(), 15u);
    seconds(1);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
    EXPECT_GT(part["body2"]->localEulerAngles().x, 3.0f);  // the idle's lean is at its peak
    EXPECT_EQ(root->transform().position(), Vector3::Zero());

    anim->SetBool("isWalk", true);
    seconds(2);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "Walk");
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).length, 1.0f, 1e-6f);
    float walked = root->transform().position().z;
    EXPECT_NEAR(walked, 2.4f, 0.15f);  // 1.2 m per cycle, less the blend-in

    // The legs swing opposite each other.
    float left = Mathf::DeltaAngle(0, part["leftThigh"]->localEulerAngles().x);
    // DeltaAngle turns an Euler angle of 0 to 360 into a signed one, so 350 reads as -10 and
    // opposite swings compare as negatives.
    float right = Mathf::DeltaAngle(0, part["rightThigh"]->localEulerAngles().x);
    EXPECT_NEAR(left, -right, 0.5f);
    // A quarter of the one-second walk cycle, enough for the thigh to move well away from the
    // sampled angle.
    seconds(0.25f);
    EXPECT_GT(std::abs(Mathf::DeltaAngle(0, part["leftThigh"]->localEulerAngles().x) - left), 10.0f);

    anim->SetBool("isWalk", false);
    // Leaves time for the blend back to idle before the position is sampled. Root motion still
    // running after that would show in the next second.
    seconds(0.5f);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "Idle");
    float stopped = root->transform().position().z;
    seconds(1);
    EXPECT_FLOAT_EQ(root->transform().position().z, stopped);
}
