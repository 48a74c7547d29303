// Furniture, debris and obstacles that change their physics when something touches them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Physics.h"
#include "props/ChairController.h"
#include "props/ChildRigidController.h"
#include "props/IceCreamController.h"
#include "props/JustRigidbodyController.h"
#include "props/NewMoveObjectControllerr.h"
#include "props/RigidbodyController.h"
#include "props/UntaggedChildren.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

// The size goes into the collider, not the transform, so localScale stays 1 for tests that check
// it later. The position is in world space and set after parenting. Without a body, the kinematic
// flag has no effect.
GameObject* AddBox(support::GameHarness& h, const std::string& name, Vector3 at, float size, bool body, bool kinematic,
                   Transform* parent = nullptr) {
    GameObject* go = h.Create(name, parent);
    go->transform().set_position(at);
    go->AddComponent<BoxCollider>()->size = {size, size, size};
    if (body) go->AddComponent<Rigidbody>()->isKinematic = kinematic;
    return go;
}

// Something that lands on the prop from just above: a falling box of a layer and tag.
GameObject* DropStriker(support::GameHarness& h, int layer, const std::string& tag) {
    // The striker's underside is at 0.74 - 0.25 = 0.49, just below the prop's top at 0.5, so the
    // two touch from the first step and no fall has to be waited for.
    GameObject* s = AddBox(h, "Striker", {0, 0.74f, 0}, 0.5f, true, false);
    s->set_layer(layer);
    s->set_tag(tag);
    return s;
}

enum class Prop { Chair, ChildType0, ChildType1, JustType0, JustType1, Debris };

// What a strike did to the prop. The two flags are separate because a prop can wake while its
// piece stays attached.
struct Outcome {
    bool self;    // the prop itself turned physical
    bool pieces;  // its piece came loose
};

// Builds one prop in a world of its own, lets it settle, brings one body of the given layer and
// tag into contact and reports what changed. A fresh harness for each call keeps an earlier strike
// from affecting the next.
Outcome Strike(Prop prop, int layer, const std::string& tag) {
    support::GameHarness h;
    // The floor's top is at -5.5 + 5 = -0.5, level with the underside of the prop, so a woken prop
    // rests there instead of falling away.
    GameObject* floor = AddBox(h, "Floor", {0, -5.5f, 0}, 10, false, false);
    (void)floor;
    // Every prop but the chair starts with a kinematic body; the chair starts with none.
    GameObject* p = AddBox(h, "Prop", {0, 0, 0}, 1, prop != Prop::Chair, true);
    // The prop hangs under a holder, so a piece that merely moved up one level would still have a
    // parent and would not count as loose.
    GameObject* holder = h.Create("Shelf");
    p->transform().SetParent(&holder->transform());
    GameObject* piece = AddBox(h, "Piece", {3, 0, 0}, 0.5f, true, false, &p->transform());
    switch (prop) {
        case Prop::Chair: p->AddComponent<game::ChairController>(); break;
        case Prop::ChildType0:
        case Prop::ChildType1: {
            auto* c = p->AddComponent<game::ChildRigidController>();
            c->tType = prop == Prop::ChildType0 ? 0 : 1;
            // The list is filled before the first physics step, so the component already knows its
            // piece when it first runs.
            c->rigidbodies = {piece->GetComponent<Rigidbody>()};
            break;
        }
        case Prop::JustType0:
        case Prop::JustType1:
            p->AddComponent<game::JustRigidbodyController>()->tType = prop == Prop::JustType0 ? 0 : 1;
            piece->GetComponent<Rigidbody>()->isKinematic = true;
            break;
        case Prop::Debris: p->AddComponent<game::RigidbodyController>(); break;
    }
    if (prop == Prop::Chair) {
        // The chair is tested with a kinematic part that is moved by hand, so gravity plays no
        // role. It waits at height 3, clear of the chair, during the two settling steps.
        GameObject* part = AddBox(h, "Part", {0, 3, 0}, 0.5f, true, true);
        part->set_layer(layer);
        part->set_tag(tag);
        h.StepPhysics(2);
        // At 0.2 the part spans -0.05 to 0.45, wholly inside the chair's box of -0.5 to 0.5, so
        // the overlap lasts through the steps that follow.
        part->transform().set_position({0, 0.2f, 0});
    } else {
        h.StepPhysics(1);  // held: kinematic before anything lands
        EXPECT_TRUE(p->GetComponent<Rigidbody>()->isKinematic);
        // Added only after the check above, so that a prop already loose before any contact cannot
        // pass for one woken by the striker.
        DropStriker(h, layer, tag);
    }
    h.StepPhysics(10);
    Outcome o{};
    if (prop == Prop::Chair) {
        auto* body = p->GetComponent<Rigidbody>();
        // As the chair starts without a body, waking means that it has gained one, that this body
        // is not kinematic and that its collider is solid rather than a trigger.
        o.self = !p->GetComponent<BoxCollider>()->isTrigger && body && !body->isKinematic;
    } else {
        o.self = !p->GetComponent<Rigidbody>()->isKinematic;
    }
    // Loose means both free to move and detached to the scene root; a moving piece still under the
    // prop does not count.
    o.pieces = !piece->GetComponent<Rigidbody>()->isKinematic && piece->transform().parent() == nullptr;
    return o;
}

// Each row gives the striker's layer and tag, then the expected self and pieces flags. Child type
// 0 wakes for all five strikers but frees its piece only for layers 11 and 12; type 1 ignores
// layers 0 and 8, and frees its piece whenever it wakes. The Player rows use layer 9 together with
// the tag.
TEST(ContactProps, EachPropClassWakesOnlyForItsOwnLayersAndTags) {
    const int player = 9;
    struct Case { Prop prop; const char* name; int layer; const char* tag; Outcome want; };
    const Case cases[] = {
        {Prop::Chair, "chair/0", 0, "Untagged", {false, false}},
        {Prop::Chair, "chair/7", 7, "Untagged", {false, false}},
        {Prop::Chair, "chair/8", 8, "Untagged", {true, false}},
        {Prop::Chair, "chair/11", 11, "Untagged", {false, false}},
        {Prop::Chair, "chair/12", 12, "Untagged", {true, false}},
        {Prop::Chair, "chair/Player", player, "Player", {false, false}},
        {Prop::ChildType0, "child0/0", 0, "Untagged", {true, false}},
        {Prop::ChildType0, "child0/8", 8, "Untagged", {true, false}},
        {Prop::ChildType0, "child0/11", 11, "Untagged", {true, true}},
        {Prop::ChildType0, "child0/12", 12, "Untagged", {true, true}},
        {Prop::ChildType0, "child0/Player", player, "Player", {true, false}},
        {Prop::ChildType1, "child1/0", 0, "Untagged", {false, false}},
        {Prop::ChildType1, "child1/8", 8, "Untagged", {false, false}},
        {Prop::ChildType1, "child1/11", 11, "Untagged", {true, true}},
        {Prop::ChildType1, "child1/12", 12, "Untagged", {true, true}},
        {Prop::ChildType1, "child1/Player", player, "Player", {true, true}},
        {Prop::JustType0, "just0/8", 8, "Untagged", {false, false}},
        {Prop::JustType0, "just0/11", 11, "Untagged", {true, false}},
        {Prop::JustType0, "just0/12", 12, "Untagged", {false, false}},
        {Prop::JustType0, "just0/Player", player, "Player", {false, false}},
        {Prop::JustType1, "just1/0", 0, "Untagged", {false, false}},
        {Prop::JustType1, "just1/11", 11, "Untagged", {true, false}},
        {Prop::JustType1, "just1/12", 12, "Untagged", {true, false}},
        {Prop::JustType1, "just1/Player", player, "Player", {true, false}},
        {Prop::Debris, "debris/0", 0, "Untagged", {false, false}},
        {Prop::Debris, "debris/7", 7, "Untagged", {true, true}},
        {Prop::Debris, "debris/8", 8, "Untagged", {true, true}},
        {Prop::Debris, "debris/11", 11, "Untagged", {true, true}},
        {Prop::Debris, "debris/12", 12, "Untagged", {true, true}},
        {Prop::Debris, "debris/Player", player, "Player", {false, false}},
    };
    for (const Case& c : cases) {
        const Outcome got = Strike(c.prop, c.layer, c.tag);
        EXPECT_EQ(got.self, c.want.self) << c.name;
        if (c.prop != Prop::Debris) EXPECT_EQ(got.pieces, c.want.pieces) << c.name;
        // Debris releases every body below it in place, without detaching it.
        else EXPECT_EQ(got.self, c.want.pieces) << c.name;
    }
}

TEST(ContactProps, AnIceCreamSplatsFlatAndStillOnAFloorOnly) {
    for (const char* floorTag : {"Floor", "Untagged"}) {
        support::GameHarness h;
        GameObject* floor = AddBox(h, "Ground", {0, -0.5f, 0}, 1, false, false);
        // The slab becomes 20 by 20 with its top at 0, and the ice cream's underside starts at 0.3
        // - 0.25 = 0.05, so it lands within the first few of the 30 steps.
        floor->transform().set_localScale({20, 1, 20});
        floor->set_tag(floorTag);
        GameObject* ice = AddBox(h, "IceCream", {0, 0.3f, 0}, 0.5f, true, false);
        ice->AddComponent<game::IceCreamController>();
        h.StepPhysics(30);
        auto* body = ice->GetComponent<Rigidbody>();
        if (std::string(floorTag) == "Floor") {
            EXPECT_TRUE(body->isKinematic);
            const Vector3 s = ice->transform().localScale();
            EXPECT_FLOAT_EQ(s.x, 0.06f);
            EXPECT_FLOAT_EQ(s.y, 0.002f);
            EXPECT_FLOAT_EQ(s.z, 0.06f);
            const Vector3 e = ice->transform().eulerAngles();
            EXPECT_NEAR(e.x, 0, 1e-3);
            EXPECT_NEAR(e.z, 0, 1e-3);
            // The turn about the vertical is not fixed, so the test accepts any whole degree from
            // 0 to 179, with a little room for rounding in the quaternion.
            EXPECT_GE(e.y, -1e-3);
            EXPECT_LE(e.y, 179.001);
            EXPECT_NEAR(e.y, std::round(e.y), 1e-2);  // whole degrees
        } else {
            // On any other ground it must stay an ordinary falling body at its authored scale.
            EXPECT_FALSE(body->isKinematic) << floorTag;
            EXPECT_FLOAT_EQ(ice->transform().localScale().y, 1) << floorTag;
        }
    }
}

TEST(ContactProps, OnlyNewMoveOnMakesObstaclesPassThrough) {
    struct Case { const char* name; const char* value; bool passes; };
    // A null value leaves the preference unset, which must act like "Off"; the lower-case row
    // shows that the comparison is case-sensitive.
    for (const Case& c : {Case{"On", "On", true}, Case{"Off", "Off", false}, Case{"missing", nullptr, false},
                          Case{"lower case", "on", false}}) {
        support::GameHarness h;
        if (c.value) h.prefs().SetString("NewMove", c.value);
        GameObject* wall = AddBox(h, "Obstacle", {0, 0, 0}, 1, false, false);
        // The wall carries a box and a mesh collider of the same shape, so the ball gets through
        // only if both are switched; one left solid would stop it.
        wall->AddComponent<MeshCollider>()->sharedMesh = Mesh::Primitive("Cube");
        wall->AddComponent<game::NewMoveObjectControllerr>();
        GameObject* ball = AddBox(h, "Ball", {0, 1, 0}, 0.5f, true, false);
        h.StepPhysics(60);
        // A blocked ball rests at about 0.5 + 0.25 = 0.75. A free one falls for 60 steps, or 1.2
        // seconds, to well below -1, as there is no floor underneath.
        EXPECT_EQ(ball->transform().position().y < -1, c.passes) << c.name;
        auto* mesh = wall->GetComponent<MeshCollider>();
        // The mesh collider must turn convex as well as become a trigger, while the box needs only
        // the trigger flag.
        EXPECT_EQ(mesh->isTrigger && mesh->convex, c.passes) << c.name;
        EXPECT_EQ(wall->GetComponent<BoxCollider>()->isTrigger, c.passes) << c.name;
    }
}

TEST(ContactProps, UntaggedChildrenStopsDescendantsCountingAsEnemiesOrProps) {
    support::GameHarness h;
    GameObject* root = h.Create("Crowd");
    root->set_tag("Enemy");
    GameObject* a = h.Create("A", &root->transform());
    a->set_tag("Enemy");
    // B sits two levels down and has a different tag, so clearing only direct children, or only
    // "Enemy", would fail the test.
    GameObject* b = h.Create("B", &a->transform());
    b->set_tag("Props");
    GameObject* c = h.Create("C", &root->transform());
    c->set_tag("Enemy");
    root->AddComponent<game::UntaggedChildren>();
    // Counted before the step to show that the tags are still in place until the component runs.
    ASSERT_EQ(h.engine().FindGameObjectsWithTag("Enemy").size(), 3u);
    h.Step();
    // The root carries the component and keeps its own tag; only what lies below it is cleared.
    EXPECT_EQ(h.engine().FindGameObjectsWithTag("Enemy"), std::vector<GameObject*>{root});
    EXPECT_TRUE(h.engine().FindGameObjectsWithTag("Props").empty());
    EXPECT_EQ(b->tag(), "Untagged");
}

}  // namespace
