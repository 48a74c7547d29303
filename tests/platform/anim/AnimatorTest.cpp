// Animator state machine: transitions, parameters, controller swaps, blending, look-at, root
// motion, events and its place in the physics step.
#include <gtest/gtest.h>

#include <string>

#include <btBulletDynamicsCommon.h>  // the physics headers need Bullet complete where colliders are made

#include "platform/anim/Anim.h"
#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"

using namespace platform;

namespace {

// Idle loops (hips y 0 -> 1 over 1 s); Attack holds hips y at 2 for 0.5 s and then blends back.
const char* kController = R"({
  "parameters": [{"name": "isAttack", "type": "bool"},
                 {"name": "Speed", "type": "float", "default": 0.5},
                 {"name": "hit", "type": "trigger"}],
  "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true,
        "bones": {"hips": {"localPosition": [[0, 0, 0, 0], [1, 0, 1, 0]]}}}},
    {"name": "Attack", "clip": {"length": 0.5,
        "bones": {"hips": {"localPosition": [[0, 0, 2, 0], [0.5, 0, 2, 0]]}}}},
    {"name": "Hurt"}
  ],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "isAttack", "op": "==", "value": true}],
     "hasExitTime": true, "exitTime": 0.45},
    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.2},
    {"from": "any", "to": "Hurt", "conditions": [{"parameter": "hit"}]}
  ]
})";

// Each call parses the text again and returns a new asset, even for the same text. The swap test
// needs this, because an animator tells controllers apart by asset and not by content. The second
// argument is only the name that errors report.
std::shared_ptr<AnimatorController> controller(const char* text = kController) {
    return AnimatorController::Parse(text, "test/controller.json");
}

// Receives animation events. The animator finds OnStep by its name as a string, which works only
// because the method is registered below; the event's "int" value arrives as v.
class AnimEventProbe : public Component {
public:
    int calls = 0;
    int lastArg = 0;
    void OnStep(int v) {
        ++calls;
        lastArg = v;
    }
};

// Reads the hips' pose in FixedUpdate, after the animators have run in the same step.
class PoseProbe : public Component {
public:
    Transform* hips = nullptr;
    // The Idle clip keeps y between 0 and 1, so a remaining -1 would mean FixedUpdate never ran.
    float seenY = -1;
    void FixedUpdate() override { seenY = hips->localPosition().y; }
};

}  // namespace

// Binds the string "OnStep" to the member function. Without it an event naming OnStep would end
// like the unknown method in the events test: no call, just a warning.
RAGTAP_COMPONENT(AnimEventProbe, r) { r.Method("OnStep", &AnimEventProbe::OnStep); }

// A three-level skeleton, dummy > hips > head, with the animator on the root. The initialisers
// depend on declaration order, each using the members above it. The object names matter too: clips
// address "hips" by name.
struct AnimFixture : ::testing::Test {
    Engine engine;
    GameObject* root = engine.CreateGameObject("dummy");
    Transform* hips = &engine.CreateGameObject("hips", &root->transform())->transform();
    Transform* head = &engine.CreateGameObject("head", hips)->transform();
    Animator* anim = root->AddComponent<Animator>();

    void SetUp() override {
        // Lifts the head off the hips, so that the look-at test has a head height of its own to
        // aim from.
        head->set_localPosition({0, 1.6f, 0});
        anim->set_runtimeAnimatorController(controller());
    }
    // Evaluates the animator directly, without engine frames, so no FixedUpdate or physics runs.
    // At the default 0.1 s, each step adds 0.1 to the normalized time of the one-second Idle clip
    // and 0.2 to that of the half-second Attack.
    void run(int steps, float dt = 0.1f) {
        for (int i = 0; i < steps; ++i) anim->Evaluate(dt);
    }
    std::string state() const {
        AnimatorStateInfo s = anim->GetCurrentAnimatorStateInfo(0);
        return s.name;
    }
};

// The exit point at 0.45 comes round once per loop, so only the fraction of the normalized time
// counts. After the bool is set, 1.3 and 1.4 are short of 1.45 and 1.5 is past it. The transition
// has no duration, so Attack and its pose apply in that same step.
TEST_F(AnimFixture, AnimTransitionFiresOnBoolOnceNormalizedTimeReachesExitTime) {
    run(12);  // normalized time 1.2: the exit point has passed, but the bool is false
    EXPECT_EQ(state(), "Idle");
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).length, 1.0f);

    anim->SetBool("isAttack", true);
    EXPECT_TRUE(anim->GetBool("isAttack"));
    run(2);  // 1.3, 1.4: before this loop's exit point
    EXPECT_EQ(state(), "Idle");
    run(1);  // 1.5
    EXPECT_EQ(state(), "Attack");
    EXPECT_NEAR(hips->localPosition().y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).length, 0.5f);
}

TEST_F(AnimFixture, AnimBlendReportsSourceStateAndMixesPoses) {
    anim->Play("Attack");
    // Five steps of 0.1 s use up the 0.5 s clip exactly, which meets exitTime 1. The blend starts
    // here at weight 0, so the hips still show Attack's 2. Until the blend ends, the current state
    // is reported as the source and Idle only as the next one.
    run(5);  // normalized time 1: the transition back to Idle starts, source pose still whole
    ASSERT_TRUE(anim->IsInTransition(0));
    EXPECT_EQ(state(), "Attack");
    EXPECT_GE(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_EQ(anim->GetNextAnimatorStateInfo(0).name, "Idle");
    EXPECT_NEAR(hips->localPosition().y, 2.0f, 1e-5f);

    run(1);  // halfway: Attack 2 and Idle at 0.1 s (0.1), half each
    EXPECT_NEAR(hips->localPosition().y, 1.05f, 1e-4f);
    // The second 0.1 s completes the 0.2 s blend. Idle has been running since the blend began, so
    // it takes over at 0.2 s with y 0.2, not from its start.
    run(1);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_EQ(state(), "Idle");
    EXPECT_NEAR(hips->localPosition().y, 0.2f, 1e-4f);
}

TEST_F(AnimFixture, AnimAnyStateTriggerIsConsumed) {
    anim->SetTrigger("hit");
    run(1);
    EXPECT_EQ(state(), "Hurt");
    // Taking the transition clears the trigger, which can be read through GetBool like a bool.
    // Left set, it would keep asking for Hurt.
    EXPECT_FALSE(anim->GetBool("hit"));
    // Hurt has no clip, yet its time advances as if it were one second long. The step that entered
    // it left the time at 0, so three more give 0.3.
    run(3);  // no self-transition: Hurt keeps its time
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
}

TEST_F(AnimFixture, AnimMissingParameterIsHarmlessAndSilent) {
    // Captures from before the first call to the end, so the final check covers both the animator
    // with a controller and the one without.
    LogCapture log;
    anim->SetBool("isDance", true);
    anim->SetFloat("isAttack", 3);  // wrong type: ignored too
    anim->SetTrigger("nothing");
    EXPECT_FALSE(anim->GetBool("isDance"));
    EXPECT_FLOAT_EQ(anim->GetFloat("isDance"), 0);
    EXPECT_FALSE(anim->GetBool("isAttack"));
    // Still the default declared in the controller, untouched by the ignored calls above.
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.5f);

    // An animator without a controller must accept every call: reads give false or zero, and
    // evaluating does nothing.
    Animator* bare = engine.CreateGameObject("bare")->AddComponent<Animator>();
    bare->SetBool("isWalk", true);
    EXPECT_FALSE(bare->GetBool("isWalk"));
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).length, 0);
    bare->Evaluate(0.02f);
    EXPECT_TRUE(log.lines().empty());
}

// Assigning the controller already in use must keep parameters, state and time, or code that
// assigns it on every step would restart the animation each time. Any other asset resets all of
// these: parameters go back to their declared defaults and the default state starts at 0.
TEST_F(AnimFixture, AnimSameControllerSwapIsNoOpAnotherResets) {
    anim->SetBool("isAttack", true);
    anim->SetFloat("Speed", 2);
    run(3);
    auto same = anim->runtimeAnimatorController();
    for (int i = 0; i < 3; ++i) anim->set_runtimeAnimatorController(same);  // as the rifle dummy does every step
    EXPECT_TRUE(anim->GetBool("isAttack"));
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 2);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);

    anim->set_runtimeAnimatorController(controller());  // equal content, another asset
    EXPECT_FALSE(anim->GetBool("isAttack"));
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.5f);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

    // Two animators share one controller asset but not their state.
    Animator* twin = engine.CreateGameObject("fat")->AddComponent<Animator>();
    twin->set_runtimeAnimatorController(anim->runtimeAnimatorController());
    twin->SetBool("isAttack", true);
    EXPECT_FALSE(anim->GetBool("isAttack"));
}

TEST_F(AnimFixture, AnimLookAtTurnsHeadAtNextEvaluation) {
    const Vector3 target{10, 1.6f, 0};
    // Recomputed at each check because the head rides on the moving hips. After one step the hips
    // are at 0.1 and the head at 1.7, so the target at 1.6 lies slightly below it.
    auto towardTarget = [&] { return (target - head->position()).normalized(); };
    anim->SetLookAtWeight(1);
    anim->SetLookAtPosition(target);
    EXPECT_LT((head->forward() - Vector3::Forward()).magnitude(), 1e-4f);  // not before evaluating
    run(1);
    EXPECT_LT((head->forward() - towardTarget()).magnitude(), 1e-3f);
    EXPECT_GT(head->forward().x, 0.99f);
    run(3);  // the hips bob; each look starts from the head's own pose and does not accumulate
    EXPECT_LT((head->forward() - towardTarget()).magnitude(), 1e-3f);
    // No clip here animates the head, so the animator itself has to put back the pose the head had
    // before looking; otherwise the last look would stick.
    anim->SetLookAtWeight(0);
    run(1);
    EXPECT_LT((head->forward() - Vector3::Forward()).magnitude(), 1e-4f);
}

TEST_F(AnimFixture, AnimEventsCallMethodsByNameEachLoop) {
    // On the same object as the animator, where the event looks for its method.
    auto* probe = root->AddComponent<AnimEventProbe>();
    anim->set_runtimeAnimatorController(controller(R"({
      "states": [{"name": "Walk", "clip": {"length": 1, "loop": true,
                  "events": [{"time": 0.25, "function": "OnStep", "int": 3},
                             {"time": 0.5, "function": "NoSuchMethod"}]}}]})"));
    LogCapture log;
    // OnStep is due at 0.25 and 1.25 s, and the next at 2.25 s is not reached. NoSuchMethod comes
    // due twice as well, at 0.5 and 1.5 s, but is logged a single time.
    run(21);  // 2.1 s: the event at 0.25 passes twice
    EXPECT_EQ(probe->calls, 2);
    EXPECT_EQ(probe->lastArg, 3);
    EXPECT_EQ(log.Count("NoSuchMethod"), 1);  // warned once, not on every loop
}

TEST_F(AnimFixture, AnimSystemEvaluatesBeforeFixedUpdateAndSkipsDisabled) {
    auto* probe = root->AddComponent<PoseProbe>();
    probe->hips = hips;
    engine.RunFrame(0.02f);
    // Exactly one fixed step must have run for the next check to mean anything: y is 0.02 if the
    // animator went first, and still 0 if FixedUpdate did.
    ASSERT_EQ(engine.fixedStepCount(), 1);
    EXPECT_NEAR(probe->seenY, 0.02f, 1e-5f);  // this step's pose, not the last step's

    anim->set_enabled(false);
    engine.RunFrame(0.02f);
    EXPECT_NEAR(hips->localPosition().y, 0.02f, 1e-5f);
    // Time spent disabled is not made up. The clip resumes from 0.02 and reaches 0.04, where
    // catching up would give 0.06.
    anim->set_enabled(true);
    engine.RunFrame(0.02f);
    EXPECT_NEAR(hips->localPosition().y, 0.04f, 1e-5f);
}

namespace {
// Moves no bone: the root track alone advances 1.5 units along the object's own z in each
// one-second loop.
const char* kWalkInPlace = R"({
  "states": [{"name": "Walk", "clip": {"length": 1, "loop": true,
              "rootMotion": [[0, 0, 0, 0, 0], [1, 0, 0, 1.5, 0]]}}]})";
}

TEST_F(AnimFixture, AnimRootMotionMovesCharacterController) {
    root->transform().set_rotation(Quaternion::Euler(0, 90, 0));  // facing +x
    root->AddComponent<CharacterController>();
    anim->set_runtimeAnimatorController(controller(kWalkInPlace));
    anim->applyRootMotion = true;
    // 1.2 s * 1.5 = 1.8. The loop point at 1 s is the risk: a root that snapped back to the
    // track's start there would end near 0.3.
    for (int i = 0; i < 60; ++i) engine.RunFrame(0.02f);  // 1.2 s of 1.5 m/s, across a loop boundary
    Vector3 p = root->transform().position();
    EXPECT_NEAR(p.x, 1.8f, 0.05f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);

    // Moving through the controller, the walk stops at a wall instead of passing it.
    GameObject* wall = engine.CreateGameObject("wall");
    wall->transform().set_position({4.5f, 0, 0});
    wall->AddComponent<BoxCollider>()->size = {1, 4, 4};
    // Two more seconds would carry the root from 1.8 to 4.8. The wall's near face is at 4.5 - 0.5
    // = 4, and the controller's own body stops the root a little short of that.
    for (int i = 0; i < 100; ++i) engine.RunFrame(0.02f);
    EXPECT_LT(root->transform().position().x, 3.6f);
    EXPECT_GT(root->transform().position().x, 3.2f);
}

TEST_F(AnimFixture, AnimRootMotionOffLeavesRootAndWithoutControllerMovesTransform) {
    anim->set_runtimeAnimatorController(controller(kWalkInPlace));
    run(10);
    EXPECT_EQ(root->transform().position(), Vector3::Zero());
    // Motion is applied from here on only. The first second played with it off and is not paid
    // back, so z ends at 1.5 and not 3.
    anim->applyRootMotion = true;
    run(10);
    EXPECT_NEAR(root->transform().position().z, 1.5f, 1e-4f);
}

// Bad content must raise AssetError while parsing, never load quietly. Each message has to hold
// both the file's name and a phrase that tells this fault from the others, so that whoever edits
// the asset can find it.
TEST(AnimAssetErrors, MalformedFilesNameTheFileAndTheFault) {
    struct Case { const char* text; const char* fault; };
    // Each text breaks one rule of the clip format. Key times, for example, may not run backwards
    // (0.5, then 0.2) or pass the clip's length (a key at 1 in a clip of 0.5).
    const Case clipCases[] = {
        {"{ nope", "not valid JSON"},
        {R"({"length": 1, "bones": {"hips": {"localPosition": [[0, 1, 2]]}}})", "needs 4 numbers"},
        {R"({"length": 1, "bones": {"hips": {"localPosition": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}}})", "before the previous"},
        {R"({"length": 0.5, "bones": {"hips": {"localScale": [[1, 1, 1, 1]]}}})", "after the clip's length"},
        {R"({"bones": {"hips": {"wobble": [[0, 1, 1, 1]]}}})", "unknown property"},
        {R"({"length": 1, "interpolation": "cubic"})", "\"linear\" or \"smooth\""},
    };
    for (const Case& c : clipCases) {
        try {
            AnimationClip::Parse(c.text, "anim/bad_clip.json");
            // Reached only when Parse returns normally. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("bad_clip.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    // Mostly references that cannot be resolved: states, parameters and clip files must exist at
    // parse time, so a typo shows on loading and not in play. A transition must also have
    // conditions or an exit time, since otherwise nothing would say when to take it.
    const Case controllerCases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})", "no state named \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "any", "to": "A",
             "conditions": [{"parameter": "isWalk", "op": "==", "value": true}]}]})", "no parameter named \"isWalk\""},
        {R"({"parameters": [{"name": "x", "type": "bool"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "x", "op": ">", "value": 1}]}]})", "only be compared"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "needs conditions or an exit time"},
        {R"({"states": [{"name": "A", "clip": "anim/test/missing_clip.json"}]})", "cannot load clip"},
        {R"({"parameters": [{"name": "x", "type": "int"}], "states": [{"name": "A"}]})", "\"bool\", \"float\" or \"trigger\""},
    };
    for (const Case& c : controllerCases) {
        try {
            AnimatorController::Parse(c.text, "anim/bad_controller.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("bad_controller.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}
