// The beam that pulls things up into the craft, and the craft's spin.
#include <gtest/gtest.h>

#include "enemy/ragdoll/PartsController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"
#include "props/UFOController.h"
#include "props/TakePictureController.h"
#include "props/UFOLightController.h"
#include "stage/StageManager.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;
using game::UFOLightController;

struct BeamScene {
    support::GameHarness h;
    GameObject* point = h.Create("PullPoint");
    UFOLightController* beam = nullptr;
    BeamScene() {
        GameObject* light = h.Create("Beam");
        light->AddComponent<BoxCollider>()->isTrigger = true;  // far from everything: calls are made by hand
        light->transform().set_position({100, 0, 100});
        beam = light->AddComponent<UFOLightController>();
        beam->target = point;
        point->transform().set_position({0, 10, 0});
        h.Step();
    }
    // A free body without gravity; `below` is how far under the pull point it sits.
    Collider* Thing(const std::string& n, float below, float aside = 0, const std::string& tag = "Untagged") {
        GameObject* go = h.Create(n);
        go->set_tag(tag);
        go->transform().set_position({aside, 10 - below, 0});
        auto* rb = go->AddComponent<Rigidbody>();
        rb->useGravity = false;
        return go->AddComponent<BoxCollider>();
    }
    // One physics step of the beam on a collider, as the engine makes it from inside the trigger.
    void Stay(Collider* c) {
        beam->OnTriggerStay(c);
        h.StepPhysics(1);
    }
};

TEST(Beam, PullsHarderCloserUpToItsCapAndShrinksInsideFourUnits) {
    struct Case { float d; float force; float scale; };
    const Case cases[] = {
        {10, 14.90f, 1}, {4, 29.39f, 1}, {2, 50, 0.5f}, {0.2f, 50, 0.1f}, {30, 8.32f, 1},
    };
    for (const Case& c : cases) {
        BeamScene s;
        Collider* thing = s.Thing("Crate", c.d, 0);
        s.h.Step();
        s.beam->attractedObjects.insert(thing->gameObject()->GetInstanceID());  // no tumble: the pose stays put
        s.beam->OnTriggerStay(thing);
        EXPECT_NEAR(thing->transform().localScale().x, c.scale, 1e-5) << c.d;
        Ref<Rigidbody> body = thing->GetComponent<Rigidbody>();
        s.h.StepPhysics(1);
        if (c.d < 0.5f) {  // that close it has also reached the point's height: gone
            EXPECT_FALSE(body);
            continue;
        }
        const Vector3 v = body->velocity();
        EXPECT_NEAR(v.y, c.force * 0.02f, 0.002f) << c.d;  // one step of the acceleration, straight up
        EXPECT_NEAR(v.x, 0, 1e-4) << c.d;
    }
    BeamScene s;
    EXPECT_NEAR(s.beam->PullForce(4), 29.39f, 0.01f);
    EXPECT_NEAR(s.beam->PullForce(10), 14.90f, 0.01f);
    EXPECT_FLOAT_EQ(s.beam->PullForce(2.1222f), 50);
}

TEST(Beam, TumblesEachNewObjectOnceButNeverACowOrThePlayer) {
    BeamScene s;
    Collider* crate = s.Thing("Crate", 8);
    Collider* cow = s.Thing("Cow", 8, 3, "Cow");
    Collider* player = s.Thing("Player", 8, -3, "Player");
    Collider* fist = s.Thing("hand", 8, -6, "Fist");
    s.h.Step();
    s.beam->OnTriggerStay(crate);
    const Quaternion tumbled = crate->transform().rotation();
    EXPECT_GT(Quaternion::Angle(tumbled, Quaternion::Identity()), 1);
    crate->transform().set_rotation(Quaternion::Identity());  // it left the beam and came back
    s.beam->OnTriggerStay(crate);
    EXPECT_EQ(Quaternion::Angle(crate->transform().rotation(), Quaternion::Identity()), 0);

    s.beam->OnTriggerStay(cow);
    s.beam->OnTriggerStay(cow);
    EXPECT_EQ(Quaternion::Angle(cow->transform().rotation(), Quaternion::Identity()), 0);
    EXPECT_EQ(s.beam->attractedObjects.count(cow->gameObject()->GetInstanceID()), 0u);
    s.beam->OnTriggerStay(player);
    s.beam->OnTriggerStay(fist);
    s.h.StepPhysics(1);
    EXPECT_GT(cow->GetComponent<Rigidbody>()->velocity().y, 0);  // pulled all the same
    EXPECT_EQ(player->GetComponent<Rigidbody>()->velocity().y, 0);
    EXPECT_EQ(fist->GetComponent<Rigidbody>()->velocity().y, 0);
    EXPECT_EQ(s.beam->attractedObjects.size(), 1u);
    EXPECT_TRUE(s.h.log().Contains("Player"));
}

TEST(Beam, TakesAnObjectAwayOnlyOnceItRisesToThePullPointsHeight) {
    BeamScene s;
    Collider* low = s.Thing("Low", 0.5f, 1);  // 0.5 under the point: stays, however close
    Collider* high = s.Thing("High", 0.4f);
    s.h.Step();
    Ref<GameObject> lowObject = low->gameObject(), highObject = high->gameObject();
    s.Stay(low);
    s.Stay(high);
    s.h.Step();
    EXPECT_TRUE(lowObject);
    EXPECT_FALSE(highObject);
}

// An enemy as the beam sees it: a ragdoll root, its trunk body and a collider part on layer 12.
struct BeamEnemy {
    GameObject* root;
    game::RagController* rag;
    Rigidbody* trunk;
    Collider* part;
};

BeamEnemy AddEnemy(support::GameHarness& h, Vector3 trunkAt) {
    BeamEnemy e{};
    e.root = h.Create("Enemy");
    e.root->set_tag("Enemy");
    e.root->transform().set_position(trunkAt - Vector3(0, 1, 0));  // the trunk stands 1 above the feet
    e.rag = e.root->AddComponent<game::RagController>();
    e.rag->set_enabled(false);  // only its state and its death are used
    GameObject* trunk = h.Create("body", &e.root->transform());
    trunk->transform().set_position(trunkAt);
    e.trunk = trunk->AddComponent<Rigidbody>();
    e.trunk->useGravity = false;
    e.rag->body = e.trunk;
    GameObject* shape = h.Create("bodyShape", &trunk->transform());
    shape->set_layer(12);
    e.part = shape->AddComponent<SphereCollider>();
    shape->AddComponent<game::PartsController>()->rc = e.rag;
    return e;
}

TEST(Beam, DragsAnEnemyByItsTrunkShrinksItWholeAndTakesItAwayAsADefeat) {
    BeamScene s;
    BeamEnemy e = AddEnemy(s.h, {0, 4, 0});  // 6 under the point
    s.h.Step();
    s.Stay(e.part);
    EXPECT_NEAR(e.trunk->velocity().y, 3 * s.beam->PullForce(6) * 0.02f, 0.01f);
    EXPECT_EQ(s.beam->attractedObjects.count(e.trunk->gameObject()->GetInstanceID()), 1u);
    EXPECT_TRUE(s.h.log().Contains("HumanbodyShape"));
    EXPECT_TRUE(e.root->activeSelf());

    e.trunk->set_velocity({});
    e.root->transform().set_position({0, 8.5f, 0});  // the trunk 0.5 under the point
    s.h.StepPhysics(1);
    e.trunk->set_velocity({});
    s.Stay(e.part);
    // Shrunk about its feet, its trunk still stands above the point's height less 1.5: gone.
    EXPECT_NEAR(e.root->transform().localScale().x, 0.125f, 0.01f);
    EXPECT_FALSE(e.root->activeSelf());
    EXPECT_EQ(e.rag->isDead, 1);  // counted down like any defeat
}

// The shipped enemies' colliders sit on parts without bodies of their own: the pull on the trunk
// is an acceleration (whatever the trunk weighs), sized by the distance of the part in the beam.
TEST(Beam, PullsAHeavyTrunkByThePartInTheBeamAsAnAcceleration) {
    BeamScene s;
    BeamEnemy e = AddEnemy(s.h, {0, 4, 0});  // the trunk 6 under the point
    e.trunk->mass = 7;
    e.part->transform().set_position({0, 2, 0});  // a lower part, 8 under it
    s.h.Step();
    s.Stay(e.part);
    EXPECT_NEAR(e.trunk->velocity().y, 3 * s.beam->PullForce(8) * 0.02f, 0.01f);
    EXPECT_NEAR(e.trunk->velocity().x, 0, 1e-4f);
}

TEST(Beam, AnEnemyBelowTheCutOffIsShrunkButStays) {
    BeamScene s;
    BeamEnemy e = AddEnemy(s.h, {0, 7, 0});  // 3 under: within 4, but the trunk is more than 1.5 below the point
    s.h.Step();
    s.Stay(e.part);
    EXPECT_NEAR(e.root->transform().localScale().x, 0.75f, 0.01f);
    EXPECT_TRUE(e.root->activeSelf());
    EXPECT_EQ(e.rag->isDead, 0);
}

// The clear screen's photo when the beam takes the enemy picked for it: a camera facing the pull
// point, the photo's image, a test stage with one enemy left.
struct BeamPhotoScene : BeamScene {
    Image* photo = nullptr;
    game::StageManager* stage = nullptr;
    BeamPhotoScene() {
        GameObject* cam = h.Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->transform().set_position({2, 9.5f, -6});
        cam->AddComponent<Camera>();
        GameObject* canvas = h.Create("Canvas");
        canvas->AddComponent<Canvas>();
        photo = h.Create("Photo", &canvas->transform())->AddComponent<Image>();
        h.Add<game::TakePictureController>("TakePictureController")->OutPutImage = photo;
        GameObject* managerObject = h.engine().CreateGameObject("StageManager", nullptr, true);
        stage = managerObject->AddComponent<game::StageManager>();
        stage->isTest = 1;
        h.engine().Awaken(managerObject);
        h.Step();
    }
    // An enemy the beam takes on its next stay, its second trunk part the photo's target.
    BeamEnemy Taken() {
        BeamEnemy e = AddEnemy(h, {0, 9.5f, 0});
        e.rag->body2 = e.trunk;
        e.rag->ClearDisplay = "On";
        e.rag->stageManager = stage;
        h.Step();
        return e;
    }
};

TEST(BeamPhoto, ThePickedEnemyIsPhotographedInViewBeforeTheBeamTakesItAway) {
    struct Case {
        const char* name;
        int pick;        // the count that the death must leave
        int deadSteps;   // -1: alive when taken; else physics steps since a punch killed it
        bool photo;
    };
    const Case cases[] = {
        {"taken alive", 0, -1, true},
        {"taken 5 steps after its death", 0, 5, true},
        {"not the pick", 1, -1, false},
        {"its photo step came before", 0, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamPhotoScene s;
        s.stage->enemyCount = 1;
        s.stage->randomPictureNum = c.pick;
        BeamEnemy e = s.Taken();
        if (c.deadSteps >= 0) {
            e.rag->DeadAction(e.trunk->transform().position());
            e.rag->deadBuffer += c.deadSteps;  // its own loop is off here
        }
        e.rag->isActiveRagdoll = false;
        s.beam->OnTriggerStay(e.part);
        EXPECT_FALSE(e.root->activeSelf());
        EXPECT_EQ(e.rag->isDead, 1);
        // Taken within the beam's step, while the enemy is still on the stage.
        EXPECT_EQ(s.photo->sprite != nullptr, c.photo);
        if (c.photo) EXPECT_EQ(s.h.log().Count("TakePictureController: photo 539 x 848"), 1);
        s.h.Step(2);
        EXPECT_FALSE(s.h.log().Contains(LogLevel::Warning, "TakePictureController"));
        if (!c.photo) EXPECT_EQ(s.photo->sprite, nullptr);
    }
}

TEST(Craft, SpinsFiftyDegreesASecondAboutItsOwnAxisWhateverTheSceneSaid) {
    support::GameHarness h;
    GameObject* craft = h.Create("UFO");
    craft->transform().set_rotation(Quaternion::Euler(90, 0, 0));
    auto* ufo = craft->AddComponent<game::UFOController>();
    ufo->rotSpeed = 7;
    h.StepPhysics(50);
    EXPECT_FLOAT_EQ(ufo->rotSpeed, 1);
    const Quaternion expected = Quaternion::Euler(90, 0, 0) * Quaternion::AngleAxis(50, Vector3(0, 0, 1));
    EXPECT_LT(Quaternion::Angle(craft->transform().rotation(), expected), 0.05f);
}

}  // namespace
