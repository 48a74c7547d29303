// An enemy's death: the lethal punch's sequence, one count-down however often it is struck, the
// vibration switch, and the dead head that becomes a prop.
#include <gtest/gtest.h>

#include <string>

#include "HitTestRig.h"
#include "enemy/behaviour/OutlineController.h"
#include "enemy/ragdoll/ObjectParamater.h"
#include "enemy/ragdoll/PropsRotPosController.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"
#include "props/TakePictureController.h"

namespace enemytest {

using namespace platform;

namespace {



}  // namespace

TEST(DeathSequence, LethalPunchCountsDownReportsAndLeavesTheBodyToThePhysics) {
    support::GameHarness h;
    HitTestRig t(h, {1, 1});
    game::RagController& rag = *t.rig.rag;
    GameObject* burst = h.Create("DeadBurst");
    auto* ps = burst->AddComponent<ParticleSystem>();
    // Neither waking nor an earlier start may leave the effect playing, so that isPlaying below
    // proves the death started it.
    ps->playOnAwake = false;
    ps->Stop();
    rag.deadPs = ps;
    // Placed under the head so that a null parent afterwards shows it was detached. It has no
    // Rigidbody yet either, so the one found later was added by the death.
    GameObject* cap = h.Create("cap", &t.rig.part("head")->transform());
    rag.accessories.emplace_back(cap);
    GameObject* eye = h.Create("eyeL", &t.rig.part("head")->transform());
    rag.blackEyes.emplace_back(eye);
    rag.EnemyReaction = "New";
    const int countBefore = t.stage->enemyCount;
    // Taken before the punch, while the body is still where it will be struck; the burst has to
    // appear there.
    const Vector3 hitPos = t.rig.part("body")->position();

    t.Punch("body");
    // Stops on the step of the death, which the exact deadBuffer values below depend on. If 40
    // steps pass without a death, the test ends here.
    ASSERT_TRUE(t.StepUntil([&] { return rag.isDead == 1; }, 40));

    EXPECT_EQ(t.stage->enemyCount, countBefore - 1);
    EXPECT_EQ(h.Events("Battle_Clear").size(), 1u);
    auto attacks = h.Events("Attack");
    // The size is asserted before attacks[0] is read, as an empty list has no first element.
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].param("Defeat"), "true");
    EXPECT_TRUE(h.log().Contains("AttackEnemyDefeat"));
    EXPECT_EQ(t.pamas->HP, 0);

    EXPECT_NEAR(Vector3::Distance(burst->transform().position(), hitPos), 0, 1e-4f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(cap->transform().parent(), nullptr);
    EXPECT_NE(cap->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(eye->transform().localScale(), Vector3(0.45f, 0.45f, 1));
    EXPECT_EQ(t.player->changeBuffer, 2);

    // The counter stands at 1 on the step of the death and rises by one per physics step, so the
    // three steps further down bring it to 4.
    EXPECT_EQ(rag.deadBuffer, 1);
    EXPECT_TRUE(rag.isRagdoll);
    EXPECT_FALSE(rag.isActiveRagdoll);

    // From now on the loop no longer forces a mode: a part made kinematic stays so.
    t.rig.part("leftHand")->isKinematic = true;
    h.StepPhysics(3);
    EXPECT_TRUE(t.rig.part("leftHand")->isKinematic);
    EXPECT_EQ(rag.deadBuffer, 4);
}

// However the enemy is struck after its last hit point, the stage counts it down once.
struct CountDownCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // gets what it needs through the rig.
    void (*strike)(HitTestRig&);
};

class DeathCountDown : public ::testing::TestWithParam<CountDownCase> {};

// The strike runs first, then 60 steps give a late second hit time to arrive. The count, the event
// and the log entry must each still have moved once.
TEST_P(DeathCountDown, ExactlyOncePerDeath) {
    support::GameHarness h;
    HitTestRig t(h, {1, 1});
    const int countBefore = t.stage->enemyCount;
    GetParam().strike(t);
    h.Step(60);
    EXPECT_EQ(t.rig.rag->isDead, 1);
    EXPECT_EQ(t.stage->enemyCount, countBefore - 1);
    EXPECT_EQ(h.Events("Battle_Clear").size(), 1u);
    EXPECT_EQ(h.log().Count("AttackEnemyDefeat"), 1);
}

// The rows strike at different moments: twice before any step, during the freeze of the first hit,
// after the death, and by calling the death directly. The last one bypasses the punches, so a
// guard in the hit path alone would not be enough.
INSTANTIATE_TEST_SUITE_P(Death, DeathCountDown,
    ::testing::Values(
        CountDownCase{"twoPartsAtOnce",
                      [](HitTestRig& t) {
                          // No step runs between the two punches, so both are under way before
                          // either has done its damage.
                          t.Punch("head");
                          t.Punch("body");
                      }},
        CountDownCase{"struckAgainWhileDying",
                      [](HitTestRig& t) {
                          t.Punch("body");
                          t.h.Step(8);  // frozen, before its damage
                          t.Punch("leftHand");
                      }},
        CountDownCase{"struckAfterDeath",
                      [](HitTestRig& t) {
                          t.Punch("body");
                          t.StepUntil([&] { return t.rig.rag->isDead == 1; }, 40);
                          // Lets the body lie dead for a while, so the two punches after it meet
                          // an enemy whose death is already complete.
                          t.h.StepPhysics(30);
                          t.Punch("head");
                          t.Punch("leftFoot");
                      }},
        CountDownCase{"deathCalledTwice",
                      [](HitTestRig& t) {
                          t.rig.rag->DeadAction(Vector3::Zero());
                          t.rig.rag->DeadAction(Vector3::Zero());
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

struct VibrationCase {
    const char* name;
    int value;  // -1: never written
    bool vibrates;
};

class DeathVibration : public ::testing::TestWithParam<VibrationCase> {};

TEST_P(DeathVibration, OnlyWhenTheSwitchIsExactlyOne) {
    support::GameHarness h;
    HitTestRig t(h, {1, 1});
    // A negative value leaves the key unwritten, which tests the default and not a stored number.
    if (GetParam().value >= 0) h.prefs().SetInt("isVibration", GetParam().value);
    t.rig.rag->DeadAction(Vector3::Zero());
    // Checked without stepping, so the vibration has to be requested inside DeadAction itself.
    EXPECT_EQ(h.log().Contains("vibrate 15 ms"), GetParam().vibrates);
}

// The row with 2 matters most: a test for "not zero" would pass the other three and fail this one.
INSTANTIATE_TEST_SUITE_P(Death, DeathVibration,
                         ::testing::Values(VibrationCase{"unset", -1, false}, VibrationCase{"off", 0, false},
                                           VibrationCase{"on", 1, true}, VibrationCase{"two", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the photo

// The clear screen's photo is of the enemy whose death leaves the stage's count at its pick, taken
// on the ninth step after it dies, with "ClearDisplay" "On" as every new player has it.
TEST(DeathPhoto, TheDeathThatMeetsThePickIsPhotographedNineStepsLater) {
    struct Case {
        const char* name;
        const char* clearDisplay;  // nullptr: never written
        // Compared with the enemies left after the death. The one enemy here leaves 0, so a pick
        // of 0 matches and a pick of 1 does not.
        int pick;
        bool photo;
    };
    const Case cases[] = {
        {"picked", "On", 0, true},
        {"another pick", "On", 1, false},
        {"switched off", "Off", 0, false},
        {"never written", nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameHarness h;
        if (c.clearDisplay) h.prefs().SetString("ClearDisplay", c.clearDisplay);
        // The photo needs a tagged main camera to take the picture and an Image to receive it;
        // both stand ready before the enemy dies.
        GameObject* eye = h.Create("Main Camera");
        eye->set_tag("MainCamera");
        eye->AddComponent<Camera>();
        GameObject* canvas = h.Create("Canvas");
        canvas->AddComponent<Canvas>();
        Image* photo = h.Create("Photo", &canvas->transform())->AddComponent<Image>();
        h.Add<game::TakePictureController>("TakePictureController")->OutPutImage = photo;
        HitTestRig t(h, {1, 1});
        // Set before the death, so that the comparison with the remaining count uses this case's
        // pick.
        t.stage->randomPictureNum = c.pick;

        t.rig.rag->DeadAction(t.rig.part("body2")->position());
        ASSERT_EQ(t.stage->enemyCount, 0);
        // Eight steps must leave the sprite empty in all four cases; the single step after them is
        // the ninth, on which the picked case gets its photo.
        h.StepPhysics(8);
        EXPECT_EQ(photo->sprite, nullptr);
        h.StepPhysics(1);
        EXPECT_EQ(photo->sprite != nullptr, c.photo);
        h.StepPhysics(30);  // and only once
        EXPECT_EQ(h.log().Count("TakePictureController: photo"), c.photo ? 1 : 0);
    }
}

// ---------------------------------------------------------------- the dead head

struct HeadCase {
    const char* name;
    const char* newGrab;
    // Selects the head's collider: 0 gives a radius of 0.1, 1 gives 0.001, and 2 gives no collider
    // although the head still becomes a prop.
    int isFat;
    float radius;  // < 0: no collider
};

// A dead enemy with a skin mesh, killed with the given flag and body variant.
struct DeadHeadScene {
    support::GameHarness h;
    // Built from h, so h has to be declared above it.
    HitTestRig t{h, {1, 1}};
    GameObject* skin = nullptr;

    // The skin and both flags are set before DeadAction, so the death and the steps after it see
    // this case's values.
    void Kill(const HeadCase& c) {
        skin = h.Create("Body", &t.rig.root->transform());
        auto* renderer = skin->AddComponent<SkinnedMeshRenderer>();
        // The material whose colour the loose-head test reads later.
        renderer->sharedMaterials.push_back(std::make_shared<Material>());
        t.rig.rag->skinMesh = skin;
        t.rig.rag->NewGrab = c.newGrab;
        t.rig.rag->isFat = c.isFat;
        t.rig.rag->DeadAction(Vector3::Zero());
    }
};

// Inheriting the scene gives each test a fresh one and lets the test body use h, t, skin and Kill
// by name.
class DeathHead : public ::testing::TestWithParam<HeadCase>, protected DeadHeadScene {};

TEST_P(DeathHead, BecomesAPropOnTheSixtiethStepWithNewGrabOn) {
    const HeadCase& c = GetParam();
    Kill(c);
    GameObject* head = t.rig.part("head")->gameObject();
    // One step short of the change: a head that turned into a prop early would fail on the next
    // line.
    h.StepPhysics(59);
    EXPECT_EQ(head->tag(), "Untagged");
    h.StepPhysics(1);
    const bool on = std::string(c.newGrab) == "On";
    EXPECT_EQ(head->tag(), on ? "Props" : "Untagged");
    auto* sphere = head->GetComponent<SphereCollider>();
    if (on && c.radius >= 0) {
        ASSERT_NE(sphere, nullptr);
        EXPECT_FLOAT_EQ(sphere->radius, c.radius);
    } else {
        EXPECT_EQ(sphere, nullptr);
    }
    EXPECT_EQ(head->GetComponent<game::ObjectParamater>() != nullptr, on);
    auto* pose = head->GetComponent<game::PropsRotPosController>();
    auto* outline = skin->GetComponent<Outline>();
    auto* outlineController = skin->GetComponent<game::OutlineController>();
    // With the flag off none of the prop components may exist, and the checks below would
    // dereference them.
    if (!on) {
        EXPECT_EQ(pose, nullptr);
        EXPECT_EQ(outline, nullptr);
        return;
    }
    ASSERT_NE(pose, nullptr);
    // The pose may fall anywhere within narrow ranges, such as -0.56 to -0.5 for Pos.x, so those
    // axes are bounded. Pos.z is fixed and compared directly.
    EXPECT_GE(pose->Pos.x, -0.56f);
    EXPECT_LE(pose->Pos.x, -0.5f);
    EXPECT_GE(pose->Pos.y, 2.5f);
    EXPECT_LE(pose->Pos.y, 2.8f);
    EXPECT_FLOAT_EQ(pose->Pos.z, -1.62f);
    EXPECT_GE(pose->Rot.x, -62.776f);
    EXPECT_LE(pose->Rot.x, -58.0f);
    EXPECT_GE(pose->Rot.y, -118.914f);
    EXPECT_LE(pose->Rot.y, -116.0f);
    EXPECT_GE(pose->Rot.z, 0.402f);
    EXPECT_LE(pose->Rot.z, 0.5f);
    EXPECT_EQ(pose->leftPos, Vector3::Zero());
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->outlineMode(), OutlineMode::VisibleOnly);
    ASSERT_NE(outlineController, nullptr);
    // The controller must hold this very Outline and not another instance.
    EXPECT_EQ(outlineController->outline.get(), outline);
}

INSTANTIATE_TEST_SUITE_P(Death, DeathHead,
                         ::testing::Values(HeadCase{"normal", "On", 0, 0.1f}, HeadCase{"fat", "On", 1, 0.001f},
                                           HeadCase{"otherBody", "On", 2, -1}, HeadCase{"flagOff", "Off", 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

class DeathHeadAfterwards : public ::testing::Test, protected DeadHeadScene {};

TEST_F(DeathHeadAfterwards, AHeldHeadLosesItsOutlineALooseOneTurnsGrey) {
    Kill(HeadCase{"normal", "On", 0, 0.1f});
    // One step past the sixtieth, so the head is already a prop but still a child of the ragdoll.
    h.StepPhysics(61);
    auto* renderer = skin->GetComponent<SkinnedMeshRenderer>();
    EXPECT_TRUE(renderer->material()->color != t.rig.rag->deadColor) << "still under the ragdoll: untouched";
    ASSERT_NE(skin->GetComponent<Outline>(), nullptr);

    GameObject* head = t.rig.part("head")->gameObject();
    // Detaching makes the head loose. One step later the skin is grey, and isGrabed stays 0
    // because nothing holds it.
    head->transform().SetParent(nullptr);
    h.StepPhysics(1);
    EXPECT_TRUE(renderer->material()->color == Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(t.rig.rag->isGrabed, 0);

    GameObject* holder = h.Create("ObjectHolder");
    // Under the holder the head counts as held: the outline and its controller both go and
    // isGrabed becomes 1.
    head->transform().SetParent(&holder->transform());
    h.StepPhysics(1);
    EXPECT_EQ(skin->GetComponent<Outline>(), nullptr);
    EXPECT_EQ(skin->GetComponent<game::OutlineController>(), nullptr);
    EXPECT_EQ(t.rig.rag->isGrabed, 1);
    h.StepPhysics(2);  // nothing left to remove
    EXPECT_EQ(t.rig.rag->isGrabed, 1);
}

}  // namespace enemytest
