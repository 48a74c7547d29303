// What the fist's contacts do, the hit effect's cooldown and the camera's field of view.
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "enemy/ragdoll/PartsController.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Render.h"
#include "player/CameraManager.h"
#include "player/HitHandController.h"
#include "settings/SoundManager.h"

namespace {

using namespace platform;
using game::CameraManager;
using game::HitHandController;

// A fist with the parts its contacts touch: main camera, camera manager, virtual camera, sound
// manager and impulse source. The harness is declared first because the members after it are built
// from it.
struct FistScene {
    support::GameHarness h{support::ShippedAssets()};
    Camera* camera = playertest::AddMainCamera(h);
    VirtualCamera* vc = nullptr;
    CameraManager* cameras = h.Add<CameraManager>("CameraManager");
    playertest::Fist fist;
    explicit FistScene(float fieldOfView = 60) {
        GameObject* v = h.Create("VirtualCamera");
        v->set_tag("VC");
        vc = v->AddComponent<VirtualCamera>();
        vc->fieldOfView = fieldOfView;
        h.Add<game::SoundManager>("SoundManager");
        fist = playertest::AddFist(h);
        fist.hand->AddComponent<ImpulseSource>();
        // That same step already eases the view once, so a scene built with 40 starts its test at
        // 42, while the default 60 is at its goal and stays.
        h.StepPhysics(1);  // the camera manager finds its virtual camera on a physics step
    }
    HitHandController* hand() { return fist.controller; }
    // Hit effects are counted as the particle systems present in the scene, so the count falls
    // again when an effect removes itself.
    size_t Effects() { return h.engine().FindObjectsOfType<ParticleSystem>().size(); }
    // A hand-made contact at the other object's position, so a test can call OnCollisionEnter
    // directly and decide exactly what was struck, without waiting for physics.
    Collision ContactWith(GameObject* other) {
        Collision c;
        c.gameObject = other;
        c.transform = &other->transform();
        c.contacts.push_back(ContactPoint{other->transform().position(), {0, 0, -1}});
        return c;
    }
};

// A contact counts only while punching and not returning; with both flags set, returning wins. A
// listed tag gives sound and effect, layer 8 gives effect and a held view, and either one makes
// the struck object the slowObject.
TEST(FistContact, OnlyTheThrustCountsListedObjectsSoundBodyPartsHoldTheView) {
    struct Case {
        const char* name;
        bool punching, returning;
        std::string tag;
        int layer;
        bool sound, effect, hold;
    };
    const Case cases[] = {
        {"at rest", false, false, "Props", 0, false, false, false},
        {"returning", true, true, "Props", 0, false, false, false},
        {"listed", true, false, "Props", 0, true, true, false},
        {"body part", true, false, "Untagged", 8, false, true, true},
        {"other", true, false, "Untagged", 0, false, false, false},
    };
    for (const Case& c : cases) {
        // A new scene for each case, because the effect cooldown and a running view hold would
        // otherwise carry over into the next.
        FistScene s;
        GameObject* struck = playertest::AddBox(s.h, "Struck", {0, 0, 3}, {0.2f, 0.2f, 0.2f}, c.tag, c.layer);
        s.hand()->isPunching = c.punching;
        s.hand()->isReteurn = c.returning;
        // Clears what the setup logged, so a "HitSound" found below comes from this contact.
        s.h.log().Clear();
        s.hand()->OnCollisionEnter(s.ContactWith(struck));
        EXPECT_EQ(s.h.log().Contains("HitSound"), c.sound) << c.name;
        EXPECT_EQ(s.Effects(), c.effect ? 1u : 0u) << c.name;
        EXPECT_EQ(s.cameras->isShallow, c.hold ? 1 : 0) << c.name;
        EXPECT_EQ(s.hand()->slowObject.get() == struck, c.sound || c.hold) << c.name;
    }
}

// The first contact leaves its object in slowObject. The second, on a tagged prop, moves that
// object to the new prop's position: from (1, 0, 3) to (-1, 0, 4), not to the contact point (-0.9,
// 0.1, 3.9). A previous object with a PartsController on layer 8 stays where it was, yet
// slowObject still passes to the second.
TEST(FistContact, ATaggedHitCarriesAPreviouslyStruckPropButNeverABodyPart) {
    struct Case { const char* name; bool previousIsPart; bool moved; };
    for (const Case& c : {Case{"prop", false, true}, Case{"body part", true, false}}) {
        FistScene s;
        GameObject* first = playertest::AddBox(s.h, "First", {1, 0, 3}, {0.2f, 0.2f, 0.2f}, "Props", c.previousIsPart ? 8 : 0);
        if (c.previousIsPart) first->AddComponent<game::PartsController>();
        GameObject* second = playertest::AddBox(s.h, "Second", {-1, 0, 4}, {0.2f, 0.2f, 0.2f}, "Props");
        s.hand()->isPunching = true;
        s.hand()->OnCollisionEnter(s.ContactWith(first));
        Collision hit = s.ContactWith(second);
        hit.contacts[0].point = Vector3(-0.9f, 0.1f, 3.9f);  // on its surface: the carry goes to its node
        s.hand()->OnCollisionEnter(hit);
        EXPECT_EQ(s.hand()->slowObject.get(), second) << c.name;
        EXPECT_EQ(first->transform().position(), c.moved ? Vector3(-1, 0, 4) : Vector3(1, 0, 3)) << c.name;
        EXPECT_TRUE(s.h.log().Contains("Hit Tag: Props")) << c.name;
    }
}

// No contact is made by hand here: the tap has to start the punch, the ray has to log the crate,
// and the physics collision has to set slowObject and spawn the effect, all within the twelve
// frames.
TEST(FistContact, APunchIntoAPropHitsItForReal) {
    FistScene s;
    GameObject* prop = playertest::AddBox(s.h, "Crate", {0, 0, 3}, {0.4f, 0.4f, 0.4f}, "Props");
    auto* rb = prop->AddComponent<Rigidbody>();
    // Without gravity the crate stays at its height until the fist arrives.
    rb->useGravity = false;
    s.h.Step();
    s.h.Tap(270, 480);
    s.h.Step(12);
    EXPECT_TRUE(s.h.log().Contains("RayHit Tag: Props Crate 0"));
    EXPECT_TRUE(s.h.log().Contains("HitSound"));
    EXPECT_EQ(s.hand()->slowObject.get(), prop);
    EXPECT_EQ(s.Effects(), 1u);
}

// The first call spawns an effect and starts the cooldown. Calls after frames 1 to 8 spawn nothing
// and do not restart the wait, since genEffectBuffer is back at 0 after frame 9 and the next call
// spawns the second effect.
TEST(FistContact, HitEffectWaitsNineAfterFrameStepsAndRemovesItself) {
    FistScene s;
    s.hand()->GenHitEffect({});
    ASSERT_EQ(s.Effects(), 1u);
    for (int frame = 1; frame <= 8; ++frame) {
        s.h.Step();
        s.hand()->GenHitEffect({});
        EXPECT_EQ(s.Effects(), 1u) << "after " << frame << " frames";
    }
    s.h.Step();
    EXPECT_EQ(s.hand()->genEffectBuffer, 0);
    s.hand()->GenHitEffect({});
    EXPECT_EQ(s.Effects(), 2u);
    // Nothing in the game removes the copies: the template does.
    s.h.StepSeconds(1.0);
    EXPECT_EQ(s.Effects(), 0u);
}

// ---------------------------------------------------------------- field of view

TEST(CameraManagerFieldOfView, EasesTowardsSixtyAndHoldsSevenStepsPerHold) {
    // Each physics step closes a tenth of the gap to 60. The scene's own step takes 40 to 42, and
    // the next adds 1.8 to give 43.8.
    FistScene s(40);
    EXPECT_NEAR(s.vc->fieldOfView, 42, 1e-4f);
    s.h.StepPhysics(1);
    EXPECT_NEAR(s.vc->fieldOfView, 43.8f, 1e-4f);

    // isShallow is 1 right after this call and rises by one per held step, so three steps bring it
    // to 4. On the seventh step it returns to 0 and the view eases again: 43.8 + 1.62 = 45.42.
    s.cameras->FOVShallow();
    s.h.StepPhysics(3);
    s.cameras->FOVShallow();  // a running hold is not restarted
    EXPECT_EQ(s.cameras->isShallow, 4);
    s.h.StepPhysics(3);
    EXPECT_NEAR(s.vc->fieldOfView, 43.8f, 1e-4f);  // six held steps
    s.h.StepPhysics(1);
    EXPECT_EQ(s.cameras->isShallow, 0);
    EXPECT_NEAR(s.vc->fieldOfView, 45.42f, 1e-4f);  // the seventh eases again
}

// With no virtual camera known, a hold request is dropped and not kept for later. A camera added
// afterwards is found on the next physics step and eased in that same step, from 50 to 51.
TEST(CameraManagerFieldOfView, FindsTheVirtualCameraItselfAndHoldsNothingWithoutOne) {
    support::GameHarness h{support::ShippedAssets()};
    auto* cameras = h.Add<CameraManager>("CameraManager");
    h.StepPhysics(1);
    cameras->FOVShallow();
    EXPECT_EQ(cameras->isShallow, 0);
    auto* vc = h.Create("VC")->AddComponent<VirtualCamera>();
    vc->fieldOfView = 50;
    h.StepPhysics(1);
    EXPECT_EQ(cameras->virtualCamera.get(), vc);
    EXPECT_NEAR(vc->fieldOfView, 51, 1e-4f);
}

}  // namespace
