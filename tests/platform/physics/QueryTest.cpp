/*
 * Checks raycasts, sphere casts and overlap tests against scenes whose answers can be worked out
 * by hand. Most tests place colliders and query at once, without stepping, so the query itself has
 * to bring pending object changes into the physics world. Layer masks and trigger settings decide
 * which colliders count. The last test runs a table of writes between two identical rays to show
 * that a skipped sync does not hide a change.
 */
#include "PhysicsFixture.h"

namespace platform::testing {

using PhysicsQueries = PhysicsFixture;

TEST_F(PhysicsQueries, RaycastFindsTheNearestHitWithinLengthAndMask) {
    Box("Near", {0, 0, 3}, {1, 1, 1}, false);
    GameObject* far = Box("Far", {0, 0, 6}, {1, 1, 1}, false);
    far->set_layer(9);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.collider->name(), "Near");
    // The box is centred at z = 3 with half-size 0.5, so its front face is at 2.5, and the normal
    // there points back at the ray's origin.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    ExpectNear(hit.point, {0, 0, 2.5f}, 1e-3f);
    ExpectNear(hit.normal, {0, 0, -1}, 1e-3f);
    EXPECT_EQ(hit.transform, &engine.Find("Near")->transform());

    // The nearest face is at 2.5, beyond this length of 2.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 2));                          // too short
    // The mask has one bit per layer. Near is on layer 0, so the ray passes through it and reaches
    // Far behind.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, 1 << 9));                   // only layer 9
    EXPECT_EQ(hit.collider->name(), "Far");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, ~((1 << 0) | (1 << 9))));  // both masked out
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 10).size(), 2u);
}

TEST_F(PhysicsQueries, IgnoreRaycastLayerAndTriggersFollowTheirSettings) {
    GameObject* hidden = Box("Hidden", {0, 0, 2}, {1, 1, 1}, false);
    // The call below gives no mask, and the default one leaves layer 2 out. The ray therefore
    // passes Hidden, although it is the nearer box, and stops at Zone.
    hidden->set_layer(2);
    GameObject* zone = Box("Zone", {0, 0, 4}, {1, 1, 1}, false);
    zone->GetComponent<Collider>()->isTrigger = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Zone");  // queries hit triggers by default
    Physics::set_queriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // An explicit Collide takes precedence over the global setting that was just turned off.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Collide));
    // With layer 2 included the ray meets Hidden at z = 1.5. Zone is still a trigger and out of
    // the running under the global setting.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "Hidden");
}

TEST_F(PhysicsQueries, SphereCastReturnsEveryBodyItCrosses) {
    Box("A", {0, 0, 2}, {0.5f, 0.5f, 0.5f});
    // B spans x from 0.05 to 0.55 and C from -0.55 to -0.05. A thin ray along x = 0 would miss
    // both, but the swept sphere reaches 0.25 to either side.
    Box("B", {0.3f, 0, 4}, {0.5f, 0.5f, 0.5f});
    Ball("C", {-0.3f, 0, 6}, 0.25f);
    Box("Aside", {3, 0, 4}, {0.5f, 0.5f, 0.5f});
    Box("Behind", {0, 0, -3}, {0.5f, 0.5f, 0.5f});
    auto hits = Physics::SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 10);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->name());
    // Sorting by name keeps the check independent of the order in which hits are returned.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    for (auto& h : hits) {
        EXPECT_GT(h.distance, 0);
        EXPECT_NE(h.rigidbody, nullptr);
        if (h.collider->name() == "A") {
            // A's front face is at 2 - 0.25 = 1.75. The distance is how far the sphere's centre
            // travels, 1.75 - 0.25 = 1.5, while the hit point lies on the face itself.
            EXPECT_NEAR(h.distance, 1.5f, 0.02f);
            EXPECT_NEAR(h.point.z, 1.75f, 0.02f);
        }
    }
    // The mask ~1 clears the bit of layer 0, where these objects were left.
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 10, ~1).empty());
}

TEST_F(PhysicsQueries, SphereCastReportsStartOverlapsAtDistanceZero) {
    // The box spans z from -0.05 to 0.45, so the sphere's centre starts inside it. There is no
    // surface to meet on the way, and the normal is the reversed cast direction.
    Box("Inside", {0, 0, 0.2f}, {0.5f, 0.5f, 0.5f}, false);
    auto hits = Physics::SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 5);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].distance, 0);
    ExpectNear(hits[0].normal, {0, 0, -1}, 1e-5f);
}

TEST_F(PhysicsQueries, OverlapSphereListsTouchingColliders) {
    // The near face is at 0.7 - 0.25 = 0.45, inside the radius of 0.5; the other box begins at
    // 1.75.
    Box("Touching", {0, 0, 0.7f}, {0.5f, 0.5f, 0.5f}, false);
    Box("Apart", {0, 0, 2}, {0.5f, 0.5f, 0.5f}, false);
    auto found = Physics::OverlapSphere({0, 0, 0}, 0.5f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name(), "Touching");
}

TEST_F(PhysicsQueries, QueriesSeeThisFramesTransformWritesAndNameChildColliders) {
    GameObject* body = engine.CreateGameObject("Body");
    body->AddComponent<Rigidbody>()->isKinematic = true;
    Box("Hand", {2, 0, 0}, {0.5f, 0.5f, 0.5f}, false, 1, &body->transform());
    // Moving the parent carries Hand from (2, 0, 0) to (2, 0, 5). No step runs before the ray, so
    // a hit at 5 - 0.25 = 4.75 shows that the query picked up the write.
    body->transform().set_position({0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.collider->name(), "Hand");
    // The collider named in the hit is the child's, but the body is the one on the parent, to
    // which the child's shape belongs.
    EXPECT_EQ(hit.rigidbody, Body(body));
    EXPECT_NEAR(hit.distance, 4.75f, 1e-3f);
}

TEST_F(PhysicsQueries, MeshColliderFromVertices) {
    auto mesh = std::make_shared<Mesh>();
    // A pyramid with a square base at y = 0 and its tip at (0, 1, 0); the first ray comes straight
    // down on the tip.
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 1, 0}};
    mesh->triangles = {0, 2, 1, 0, 3, 2, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    GameObject* pyramid = engine.CreateGameObject("Pyramid");
    pyramid->AddComponent<MeshCollider>()->sharedMesh = mesh;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1, 0.02f);
    // Switching to convex replaces the triangle mesh by a hull, and the added body makes it
    // movable; gravity is off so that it stays under the ray.
    pyramid->GetComponent<MeshCollider>()->convex = true;
    pyramid->AddComponent<Rigidbody>()->useGravity = false;
    ASSERT_TRUE(Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, hit));
    // The side falls from height 1 at x = 0 to 0 at x = 1, so at x = 0.5 it is 0.5 high.
    EXPECT_NEAR(hit.point.y, 0.5f, 0.03f);
}

TEST_F(PhysicsQueries, EachWriteSinceTheLastQueryReachesTheNext) {
    // Between two queries of one frame the syncs pass over what did not change: every kind of write
    // must still show. A ray straight down at x = 0 over a unit box at the origin (top at 0.5), with
    // a flat mesh below its top (at 0.25) that catches the ray when the box is out of the way.
    struct Case {
        const char* name;
        // A plain function pointer takes lambdas without captures, so a write reaches the scene
        // through its two arguments alone.
        void (*write)(GameObject& box, Mesh& floor);
        float stop;  // where the ray stops now
    };
    // Two examples: a height of 3 about the origin puts the box top at 1.5, and moving the parent
    // to x = 3 leaves the box spanning 2.5 to 3.5, so the ray falls through to the mesh at 0.25.
    const Case cases[] = {
        {"nothing", [](GameObject&, Mesh&) {}, 0.5f},
        {"moved", [](GameObject& b, Mesh&) { b.transform().set_position({0, 1, 0}); }, 1.5f},
        {"parent moved", [](GameObject& b, Mesh&) { b.transform().parent()->set_localPosition({3, 0, 0}); }, 0.25f},
        {"size", [](GameObject& b, Mesh&) { b.GetComponent<BoxCollider>()->size = {1, 3, 1}; }, 1.5f},
        {"centre", [](GameObject& b, Mesh&) { b.GetComponent<BoxCollider>()->center = {0, 1, 0}; }, 1.5f},
        {"trigger", [](GameObject& b, Mesh&) { b.GetComponent<Collider>()->isTrigger = true; }, 0.25f},
        {"layer", [](GameObject& b, Mesh&) { b.set_layer(2); }, 0.25f},
        {"disabled", [](GameObject& b, Mesh&) { b.GetComponent<Collider>()->set_enabled(false); }, 0.25f},
        {"mesh edit", [](GameObject&, Mesh& m) {
             // Raised to 2, the floor lies above the box top at 0.5 and catches the ray first.
             // MarkChanged comes after the vertices are written, to announce the finished edit.
             for (Vector3& v : m.vertices) v.y = 2;
             m.MarkChanged();
         }, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine per case keeps one write from affecting the next row.
        Engine e;
        GameObject* holder = e.CreateGameObject("Holder");
        GameObject* box = e.CreateGameObject("Box", &holder->transform());
        box->AddComponent<BoxCollider>();
        auto floor = std::make_shared<Mesh>();
        floor->vertices = {{-1, 0.25f, -1}, {3, 0.25f, -1}, {3, 0.25f, 3}, {-1, 0.25f, 3}};
        // The shared edge runs from (3, -1) to (-1, 3) in x and z, where x + z = 2. The ray at (0,
        // 0) therefore lands inside a triangle and not on the seam.
        floor->triangles = {0, 3, 1, 1, 3, 2};  // split away from the ray
        e.CreateGameObject("Floor")->AddComponent<MeshCollider>()->sharedMesh = floor;
        GameObject* crate = e.CreateGameObject("Crate");
        crate->transform().set_position({10, 0, 0});
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>()->useGravity = false;
        // These frames change nothing in the scene, so the objects are already in step with the
        // physics world when the write comes.
        for (int i = 0; i < 3; ++i) e.RunFrame(e.fixedDeltaTime());
        RaycastHit hit;
        auto ray = [&hit] {
            return Physics::Raycast({0, 10, 0}, Vector3::Down(), hit, 20, Physics::DefaultRaycastLayers,
                                    QueryTriggerInteraction::Ignore);
        };
        // This first ray is part of the setup: it makes the write fall between two queries with no
        // frame in between. Triggers are ignored and layer 2 is masked out, which the trigger and
        // layer rows depend on.
        ASSERT_TRUE(ray());
        ASSERT_NEAR(hit.point.y, 0.5f, 0.05f);
        c.write(*box, *floor);
        ASSERT_TRUE(ray());
        EXPECT_NEAR(hit.point.y, c.stop, 0.05f) << "stopped on " << hit.collider->name();
    }
}

}  // namespace platform::testing
