/*
 * Builds small scenes, runs them step by step and compares the contact and trigger calls that the
 * recorders wrote down. A summary folds repeated calls into one word, so it shows their order,
 * while count tells how many came. Solid contacts are written as enter, stay and exit, triggers
 * with a t in front, each with the other object's name. The tests cover when a contact begins and
 * ends, which pairs give calls at all, and objects that vanish during a call. The last one drops
 * small boxes and watches how they rest.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"

namespace platform::testing {

using PhysicsContacts = PhysicsFixture;

TEST_F(PhysicsContacts, DroppedBoxBeginsOneContactStaysAndEndsWhenLifted) {
    GameObject* ground = Ground();
    GameObject* box = Box("Box", {0, 1, 0});
    auto* onBox = Record(box);
    auto* onGround = Record(ground);
    Step(60);
    // Many steps of rest show as one stay, because the summary folds them.
    EXPECT_EQ(onBox->summary(), "enter:Ground stay:Ground");
    EXPECT_EQ(onGround->summary(), "enter:Box stay:Box");
    EXPECT_EQ(onBox->count("enter:Ground"), 1);
    box->transform().set_position({0, 5, 0});
    // One step after the jump is enough for both sides to get their exit.
    Step();
    EXPECT_EQ(onBox->summary(), "enter:Ground stay:Ground exit:Ground");
    EXPECT_EQ(onGround->summary(), "enter:Box stay:Box exit:Box");

    // The first record is the landing, while the box was still moving; later ones would show
    // hardly any relative speed.
    const Collision& hit = onBox->collisions.front();
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0, 0.05f);
    EXPECT_GT(hit.GetContact(0).normal.y, 0.9f);  // from the ground towards the box
    EXPECT_GT(hit.relativeVelocity.y, 1.0f);      // the ground rises towards the falling box
    // Each side gets the normal pointing towards itself, so the ground sees the same contact with
    // the sign turned.
    EXPECT_LT(onGround->collisions.front().GetContact(0).normal.y, -0.9f);
}

TEST_F(PhysicsContacts, ABodyLiftedJustClearOfTheGroundEndsItsContactAndTouchingAgainBeginsOne) {
    Ground();
    // The box is one unit high, so with its middle at 0.5 it starts out touching the floor.
    GameObject* box = Box("Box", {0, 0.5f, 0});
    auto* onBox = Record(box);
    Step(30);
    // Within the broadphase's padding, so the pair stays; only the narrowphase can end the contact.
    Body(box)->useGravity = false;
    // Leaves a gap of 4 cm. With gravity off and the speed set to zero, the box hangs there
    // instead of falling back.
    box->transform().set_position({0, 0.54f, 0});
    Body(box)->set_velocity(Vector3::Zero());
    Step(3);
    EXPECT_EQ(onBox->summary(), "enter:Ground stay:Ground exit:Ground");
    Body(box)->useGravity = true;
    Step(20);
    EXPECT_EQ(onBox->summary(), "enter:Ground stay:Ground exit:Ground enter:Ground stay:Ground");
}

// One pairing of two boxes. The first has a body in every case; without bBody the second is
// static, and bKinematic then has no effect.
struct PairCase {
    const char* name;
    bool aKinematic;
    bool bBody, bKinematic;
    bool expectEvents;
};

TEST_F(PhysicsContacts, KinematicPairsWithKinematicOrStaticGiveNoEvents) {
    const PairCase cases[] = {
        {"kinematic-static", true, false, false, false},
        {"kinematic-kinematic", true, true, true, false},
        {"kinematic-dynamic", true, true, false, true},
        {"dynamic-static", false, false, false, true},
    };
    for (const PairCase& c : cases) {
        Engine e;
        // Without gravity a dynamic box is not pulled away, so the events depend on the kind of
        // pair alone.
        PhysicsWorld::Of(e).set_gravity({});
        GameObject* a = e.CreateGameObject("A");
        a->AddComponent<BoxCollider>();
        a->AddComponent<Rigidbody>()->isKinematic = c.aKinematic;
        GameObject* b = e.CreateGameObject("B");
        // Close enough for the boxes to overlap from the start, so three steps are plenty for any
        // event.
        b->transform().set_position({0.9f, 0, 0});
        b->AddComponent<BoxCollider>();
        if (c.bBody) b->AddComponent<Rigidbody>()->isKinematic = c.bKinematic;
        auto* rec = a->AddComponent<CallRecorder>();
        for (int i = 0; i < 3; ++i) e.RunFrame(e.fixedDeltaTime());
        EXPECT_EQ(!rec->calls.empty(), c.expectEvents) << c.name;
    }
}

TEST_F(PhysicsContacts, TransformDrivenKinematicFistStillTouchesDynamicBodies) {
    // There is no floor here, and the part would drop out of the fist's path.
    world().set_gravity({});
    GameObject* part = Box("Part", {0, 0, 0});
    GameObject* fist = Box("Fist", {-3, 0, 0}, {0.3f, 0.3f, 0.3f});
    Body(fist)->isKinematic = true;
    auto* rec = Record(part);
    for (int i = 1; i <= 10; ++i) {
        // Placed through the transform and not with MovePosition, 0.3 a step, which is the fist's
        // own width. It ends in the middle of the part's starting place.
        fist->transform().set_position({-3 + i * 0.3f, 0, 0});
        Step();
    }
    EXPECT_EQ(rec->count("enter:Fist"), 1);
}

TEST_F(PhysicsContacts, FreezingABodyEndsItsContactAndReleasingItBeginsAnother) {
    Ground();
    GameObject* box = Box("Box", {0, 0.55f, 0});
    auto* rec = Record(box);
    Step(20);
    // A kinematic body against a static one gives no contact, as in the table of pairs above, so
    // freezing ends this one and the release brings a new enter.
    Body(box)->isKinematic = true;
    Step(5);
    Body(box)->isKinematic = false;
    Step(5);
    EXPECT_EQ(rec->summary(), "enter:Ground stay:Ground exit:Ground enter:Ground stay:Ground");
}

TEST_F(PhysicsContacts, LayerMatrixFiltersContacts) {
    Ground();
    GameObject* low = Box("Low", {0, 0.5f, 0});
    GameObject* high = Box("High", {0, 2, 0});
    low->set_layer(8);
    high->set_layer(9);
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the layers makes no difference.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    auto* rec = Record(high);
    Step(100);
    // Both boxes come to rest in the same place, which can happen only if they ignore each other.
    EXPECT_NEAR(high->transform().position().y, 0.5f, 0.05f);  // fell through Low onto the ground
    EXPECT_EQ(rec->count("enter:Low"), 0);
    // A third argument of false turns the contacts between the two layers on again.
    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

// Destroys the other object at once, while the physics is still handing out the contacts of this
// step.
class DestroyOnContact : public Component {
public:
    void OnCollisionEnter(const Collision& c) override { gameObject()->engine().DestroyImmediate(c.gameObject); }
};

TEST_F(PhysicsContacts, DestroyingTheOtherObjectInsideAContactCallIsSafe) {
    GameObject* ground = Ground();
    // Sits on the ground, so each box is the other object in the call and is the one destroyed.
    // Both start at the same height and land together, so the second contact is still to be handed
    // out when the first box goes.
    ground->AddComponent<DestroyOnContact>();
    Box("Doomed", {0, 0.6f, 0});
    Box("Doomed2", {3, 0.6f, 0});
    Step(30);
    EXPECT_EQ(engine.Find("Doomed"), nullptr);
    EXPECT_EQ(engine.Find("Doomed2"), nullptr);
}

class HideOnContact : public Component {
public:
    void OnCollisionEnter(const Collision&) override { gameObject()->SetActive(false); }
};

TEST_F(PhysicsContacts, ACallThatDeactivatesItsObjectStopsTheCallsToTheObjectsLaterComponents) {
    GameObject* box = Box("Box", {0, 0.6f, 0});
    // Must be added before the recorder. Calls go through the components in order, and the test is
    // about the one that comes later.
    box->AddComponent<HideOnContact>();
    auto* later = Record(box);
    Ground();
    Step(30);
    EXPECT_FALSE(box->activeSelf());
    // The first component has switched the object off by then, so the recorder must not hear of
    // the same contact.
    EXPECT_EQ(later->count("enter:Ground"), 0);
}

// ---------------------------------------------------------------- triggers

TEST_F(PhysicsContacts, TriggerFiresEnterStayExitAgainstAKinematicBody) {
    // The false leaves the zone without a body, so it is the static side of the pair.
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, false);
    zone->GetComponent<Collider>()->isTrigger = true;
    GameObject* mover = Box("Mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f});
    Body(mover)->isKinematic = true;
    auto* onZone = Record(zone);
    auto* onMover = Record(mover);
    for (int i = 1; i <= 30; ++i) {
        // Goes from -3 to 3 in steps of 0.2. The two overlap while the mover's middle is within 1
        // + 0.25 of the zone's, so from -1.2 to 1.2, which is 13 places and well over the five
        // stays asked for.
        Body(mover)->MovePosition({-3 + i * 0.2f, 0, 0});
        Step();
    }
    EXPECT_EQ(onZone->summary(), "tenter:Mover tstay:Mover texit:Mover");
    EXPECT_EQ(onMover->summary(), "tenter:Zone tstay:Zone texit:Zone");
    EXPECT_GT(onZone->count("tstay:Mover"), 5);
}

TEST_F(PhysicsContacts, TriggerNamesTheChildThatOverlapsItSunkDeepOrBarelyAndNotOneAGapAway) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, false);
    zone->GetComponent<Collider>()->isTrigger = true;
    GameObject* rig = engine.CreateGameObject("Rig");
    rig->AddComponent<Rigidbody>()->isKinematic = true;
    // Being first, it would be named by code that just takes the first child. It stays clear of
    // the zone throughout: even with the rig at -1.27 its near face is at 3 - 1.27 - 0.25 = 1.48,
    // and the zone ends at 1.
    Box("Far", {3, 0, 0}, {0.5f, 0.5f, 0.5f}, false, 1, &rig->transform());  // the compound's first child
    Box("Near", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, 1, &rig->transform());
    auto* onZone = Record(zone);
    // Moves the rig to a given x, not by it, and holds it there for some steps so that stays can
    // follow an enter.
    auto moveTo = [&](float x, int steps) {
        for (int i = 0; i < steps; ++i) {
            Body(rig)->MovePosition({x, 0, 0});
            Step();
        }
    };
    moveTo(0, 3);         // Near wholly inside the zone
    moveTo(-1.27f, 3);    // Near's face 2 cm outside the zone's
    moveTo(-1.24f, 3);    // 1 cm into it
    // The exit in the middle proves that a 2 cm gap counts as apart, and the second enter that 1
    // cm of overlap is enough.
    EXPECT_EQ(onZone->summary(), "tenter:Near tstay:Near texit:Near tenter:Near tstay:Near");
}

TEST_F(PhysicsContacts, TriggerTurnedOnItsAxisCountsWhatIsInsideItsFacesNotItsBounds) {
    // Turned 45 degrees, the zone's world bounds reach well past its faces.
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, false);
    // The faces now look along the diagonals, 1 from the middle, while the bounds reach 1.41 along
    // x and z. A ball at (0.82, 0.82) is 1.16 out along the diagonal, and less its radius 0.06
    // past the face. At 0.75 it is 1.06 out, so its skin reaches 0.04 inside.
    zone->transform().set_eulerAngles({0, 45, 0});
    zone->GetComponent<Collider>()->isTrigger = true;
    struct Case {
        const char* name;
        Vector3 at;
        float radius;
        bool inside;
    } cases[] = {
        {"Sunk", {0.5f, 0, 0.5f}, 0.1f, true},        // its centre deep in the zone
        {"Corner", {0.82f, 0, 0.82f}, 0.1f, false},   // inside the bounds, 6 cm past a face
        {"Grazing", {0.75f, 0, 0.75f}, 0.1f, true},   // its centre just past the face, its skin inside
        {"Box", {0, 0.6f, 0}, 0.1f, true},            // a box piece, centre deep in the zone
    };
    std::vector<GameObject*> pieces;
    for (const Case& c : cases) {
        // The name picks the shape. The box has a fixed size and makes no use of the radius in its
        // row.
        GameObject* g = std::string(c.name) == "Box" ? Box(c.name, c.at, {0.2f, 0.2f, 0.2f}) : Ball(c.name, c.at, c.radius);
        // Kinematic pieces do not fall, so they stay at the places worked out for them.
        Body(g)->isKinematic = true;
        pieces.push_back(g);
    }
    auto* onZone = Record(zone);
    Step(3);
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(onZone->count("tenter:" + pieces[i]->name()), cases[i].inside ? 1 : 0) << cases[i].name;
}

TEST_F(PhysicsContacts, TriggerFiresAgainstACharacterControllerButNotAgainstStatics) {
    Ground();
    GameObject* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, false);
    zone->GetComponent<Collider>()->isTrigger = true;
    Box("Wall", {0.5f, 1, 3}, {0.2f, 0.2f, 0.2f}, false);  // a static solid inside the zone is ignored
    GameObject* player = engine.CreateGameObject("Player");
    // With a height of 2 the feet start 1 cm above the floor.
    player->transform().set_position({-4, 1.01f, 0});
    player->AddComponent<CharacterController>()->height = 2;
    auto* onZone = Record(zone);
    auto* onPlayer = Record(player);
    for (int i = 0; i < 40; ++i) {
        // Forty moves of 0.2 take the player from -4 to 4, in at one side of the zone and out at
        // the other, so the exit is seen too.
        player->GetComponent<CharacterController>()->Move({0.2f, -0.01f, 0});
        Step();
    }
    EXPECT_EQ(onZone->summary(), "tenter:Player tstay:Player texit:Player");
    EXPECT_EQ(onPlayer->summary(), "tenter:Zone tstay:Zone texit:Zone");
}

TEST_F(PhysicsContacts, SwitchingATriggerToSolidAtRunTime) {
    Ground();
    GameObject* plate = Box("Plate", {0, 1, 0}, {2, 0.2f, 2}, false);
    plate->GetComponent<Collider>()->isTrigger = true;
    GameObject* box = Box("Box", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
    Step(80);
    // Half the box's height above the floor.
    EXPECT_NEAR(box->transform().position().y, 0.25f, 0.03f);  // fell through the trigger
    // Changes the collider that is already in the world, without making a new one.
    plate->GetComponent<Collider>()->isTrigger = false;
    box->transform().set_position({0, 3, 0});
    Step(80);
    // The plate's top is at 1 + 0.1, and half the box adds 0.25.
    EXPECT_NEAR(box->transform().position().y, 1.35f, 0.03f);  // now stands on the plate
}

// A small loose box (a knocked-off bow's size, a convex cube mesh) falling in any pose lands on the
// floor and rests there; on a single contact a step it tipped about it and sank into the floor.
struct SmallDrop {
    // Also ends the test's name, so it must be unique and made of letters, digits or underscores.
    const char* name;
    Vector3 euler;
    // Used as the scale of a cube mesh, so these are the box's full edge lengths. At a thickness
    // of 0.04 the rest height is 0.02 plus a margin of 0.01, which gives 0.03; at 0.07 it is 0.035
    // + 0.01 = 0.045.
    Vector3 size;
    float restY;  // its middle when it lies on its widest face: half its thickness and the hull's margin
};

class SmallBoxDrop : public PhysicsFixture, public ::testing::WithParamInterface<SmallDrop> {};

TEST_P(SmallBoxDrop, RestsOnTheFloorNotInIt) {
    const SmallDrop c = GetParam();
    Ground();
    GameObject* box = engine.CreateGameObject("Bow");
    box->transform().set_position({0, 0.5f, 0});
    box->transform().set_rotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
    box->transform().set_localScale(c.size);
    auto* shape = box->AddComponent<MeshCollider>();
    shape->sharedMesh = Mesh::Primitive("Cube");
    shape->convex = true;
    // Added last, when pose, scale and mesh are already set.
    Rigidbody* body = box->AddComponent<Rigidbody>();
    body->angularDrag = 2;
    Step(60);  // landed: how deep the fall's last step took it is the sweep's business
    // Higher than the box starts, so the first step measured replaces it.
    float lowest = 1;
    for (int i = 0; i < 240; ++i) {
        Step();
        // Keeps the lowest point of all the steps, because a box that sank and came up again would
        // pass a check of the end alone.
        lowest = std::min(lowest, box->transform().position().y);
    }
    // While it settles the box may dip 2 cm below its rest height; at the end, asleep, it may be 5
    // mm too low at most.
    EXPECT_GT(lowest, c.restY - 0.02f);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_GE(box->transform().position().y, c.restY - 0.005f);
}

// The poses differ in what lands first, and the third box has another size as well. The function
// at the end hands each case's name to the test runner, so a failure shows the pose and not just
// an index.
INSTANTIATE_TEST_SUITE_P(Poses, SmallBoxDrop,
                         ::testing::Values(SmallDrop{"flat", {0, 0, 20}, {0.14f, 0.07f, 0.04f}, 0.03f},
                                           SmallDrop{"onACorner", {30, 40, 20}, {0.14f, 0.07f, 0.04f}, 0.03f},
                                           SmallDrop{"squareOnAnEdge", {10, 0, 20}, {0.14f, 0.07f, 0.14f}, 0.045f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace platform::testing
