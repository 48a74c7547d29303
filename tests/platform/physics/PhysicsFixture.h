/*
 * Gives the physics tests an engine, builders for simple scenes and a recorder for contact calls.
 * A test places objects with the builders, may attach a recorder to one of them, and calls Step to
 * advance the engine. It then reads transforms, bodies or the recorded calls. Builders return
 * plain GameObject pointers, and Body fetches the Rigidbody from one when a test needs it.
 */
#pragma once
// A fresh engine per test with helpers to build bodies in code and step physics one step at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace platform::testing {

// Writes every contact and trigger call it receives as "enter:Other", "stay:Other", "exit:Other",
// "tenter:Other", ...
class CallRecorder : public Component {
public:
    std::vector<std::string> calls;
    // Filled by the collision callbacks and not by the trigger ones, so its indices match those of
    // calls only while no trigger call has been recorded.
    std::vector<Collision> collisions;
    void OnCollisionEnter(const Collision& c) override { add("enter", c); }
    void OnCollisionStay(const Collision& c) override { add("stay", c); }
    void OnCollisionExit(const Collision& c) override { add("exit", c); }
    void OnTriggerEnter(Collider* c) override { calls.push_back("tenter:" + c->name()); }
    void OnTriggerStay(Collider* c) override { calls.push_back("tstay:" + c->name()); }
    void OnTriggerExit(Collider* c) override { calls.push_back("texit:" + c->name()); }
    int count(const std::string& call) const {
        int n = 0;
        // The comparison adds 1 or 0, so a call has to match in full, phase and name together.
        for (auto& c : calls) n += c == call;
        return n;
    }
    // Calls with stays folded: "enter:A stay:A stay:A exit:A" -> "enter:A stay:A exit:A".
    std::string summary() const {
        std::string out, last;
        for (auto& c : calls) {
            // Only neighbouring repeats are folded. With two objects in contact, "stay:A stay:B
            // stay:A" keeps its three entries.
            if (c == last) continue;
            out += (out.empty() ? "" : " ") + c;
            last = c;
        }
        return out;
    }

private:
    void add(const char* phase, const Collision& c) {
        calls.push_back(std::string(phase) + ":" + c.collider->name());
        collisions.push_back(c);
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so objects and settings held by this
    // engine do not carry over.
    Engine engine;

    PhysicsWorld& world() { return PhysicsWorld::Of(engine); }
    void Step(int n = 1) {
        // The frame time equals the fixed step, which keeps frames and physics steps in pace.
        for (int i = 0; i < n; ++i) engine.RunFrame(engine.fixedDeltaTime());
    }

    GameObject* Ground(float top = 0) {
        GameObject* g = engine.CreateGameObject("Ground");
        // The box is 1 high, so its centre lies 0.5 below the wanted surface. It gets no Rigidbody
        // and stays static.
        g->transform().set_position({0, top - 0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {40, 1, 40};
        return g;
    }
    GameObject* Box(const std::string& name, Vector3 pos, Vector3 size = {1, 1, 1}, bool body = true, float mass = 1,
                    Transform* parent = nullptr) {
        GameObject* g = engine.CreateGameObject(name, parent);
        // This sets the world position after parenting, so pos means the same place with or
        // without a parent. With body false the mass argument is unused.
        g->transform().set_position(pos);
        g->AddComponent<BoxCollider>()->size = size;
        if (body) g->AddComponent<Rigidbody>()->mass = mass;
        return g;
    }
    GameObject* Ball(const std::string& name, Vector3 pos, float radius = 0.5f, bool body = true) {
        GameObject* g = engine.CreateGameObject(name);
        g->transform().set_position(pos);
        g->AddComponent<SphereCollider>()->radius = radius;
        if (body) g->AddComponent<Rigidbody>();
        return g;
    }
    static Rigidbody* Body(GameObject* g) { return g->GetComponent<Rigidbody>(); }
    static CallRecorder* Record(GameObject* g) { return g->AddComponent<CallRecorder>(); }
};

// The tolerance applies to each axis separately, so the distance between the points may be
// somewhat larger than tol.
inline void ExpectNear(Vector3 a, Vector3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace platform::testing
