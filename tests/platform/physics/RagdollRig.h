#pragma once
// A fifteen-part humanoid of boxes and a sphere, each part a body jointed to its parent part and
// nested under it like the enemy rig. Shared by the joint tests and the physics benchmark.
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace platform::testing {

struct RagdollPart {
    Rigidbody* body = nullptr;
    CharacterJoint* joint = nullptr;
    Vector3 anchorOnParent;  // the joint's anchor in the parent part's space, as built
};

struct Ragdoll {
    GameObject* root = nullptr;
    std::vector<RagdollPart> parts;

    // Worst distance between a joint's anchor seen from its own body and from its parent's.
    float worstJointGap() const {
        float worst = 0;
        for (const RagdollPart& p : parts) {
            if (!p.joint) continue;
            Vector3 own = p.body->transform().TransformPoint(p.joint->anchor);
            Vector3 parent = p.joint->connectedBody->transform().TransformPoint(p.anchorOnParent);
            worst = std::max(worst, Vector3::Distance(own, parent));
        }
        return worst;
    }
};

inline Ragdoll BuildRagdoll(Engine& engine, Vector3 at, const std::string& name = "Ragdoll", int layer = 0) {
    struct PartShape {
        const char* name;
        int parent;
        Vector3 pos, size, anchor;
        float mass;
        bool sphere;
    };
    // Positions are relative to the root, which stands on its feet; anchors sit where a part meets its parent.
    static const PartShape shapes[15] = {
        {"body", -1, {0, 1.0f, 0}, {0.3f, 0.2f, 0.2f}, {}, 10, false},
        {"body2", 0, {0, 1.3f, 0}, {0.3f, 0.35f, 0.2f}, {0, -0.175f, 0}, 8, false},
        {"head", 1, {0, 1.62f, 0}, {0.24f, 0.24f, 0.24f}, {0, -0.12f, 0}, 4, true},
        {"leftThigh", 0, {-0.1f, 0.7f, 0}, {0.12f, 0.4f, 0.12f}, {0, 0.2f, 0}, 5, false},
        {"rightThigh", 0, {0.1f, 0.7f, 0}, {0.12f, 0.4f, 0.12f}, {0, 0.2f, 0}, 5, false},
        {"leftLeg", 3, {-0.1f, 0.3f, 0}, {0.1f, 0.4f, 0.1f}, {0, 0.2f, 0}, 3, false},
        {"rightLeg", 4, {0.1f, 0.3f, 0}, {0.1f, 0.4f, 0.1f}, {0, 0.2f, 0}, 3, false},
        {"leftFoot", 5, {-0.1f, 0.05f, 0.04f}, {0.1f, 0.1f, 0.2f}, {0, 0.05f, -0.04f}, 1, false},
        {"rightFoot", 6, {0.1f, 0.05f, 0.04f}, {0.1f, 0.1f, 0.2f}, {0, 0.05f, -0.04f}, 1, false},
        {"leftArm", 1, {-0.3f, 1.4f, 0}, {0.25f, 0.1f, 0.1f}, {0.125f, 0, 0}, 2, false},
        {"rightArm", 1, {0.3f, 1.4f, 0}, {0.25f, 0.1f, 0.1f}, {-0.125f, 0, 0}, 2, false},
        {"leftForeArm", 9, {-0.55f, 1.4f, 0}, {0.25f, 0.08f, 0.08f}, {0.125f, 0, 0}, 1.5f, false},
        {"rightForeArm", 10, {0.55f, 1.4f, 0}, {0.25f, 0.08f, 0.08f}, {-0.125f, 0, 0}, 1.5f, false},
        {"leftHand", 11, {-0.74f, 1.4f, 0}, {0.12f, 0.06f, 0.06f}, {0.06f, 0, 0}, 0.5f, false},
        {"rightHand", 12, {0.74f, 1.4f, 0}, {0.12f, 0.06f, 0.06f}, {-0.06f, 0, 0}, 0.5f, false},
    };
    Ragdoll rig;
    rig.root = engine.CreateGameObject(name);
    rig.root->transform().set_position(at);
    std::vector<GameObject*> objects;
    for (const PartShape& s : shapes) {
        Transform* parent = s.parent < 0 ? &rig.root->transform() : &objects[static_cast<size_t>(s.parent)]->transform();
        GameObject* g = engine.CreateGameObject(s.name, parent);
        g->set_layer(layer);
        g->transform().set_position(at + s.pos);
        if (s.sphere)
            g->AddComponent<SphereCollider>()->radius = s.size.x * 0.5f;
        else
            g->AddComponent<BoxCollider>()->size = s.size;
        RagdollPart part;
        part.body = g->AddComponent<Rigidbody>();
        part.body->mass = s.mass;
        if (s.parent >= 0) {
            part.joint = g->AddComponent<CharacterJoint>();
            part.joint->anchor = s.anchor;
            bool arm = s.anchor.x != 0;
            part.joint->axis = arm ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
            part.joint->swingAxis = arm ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
            part.joint->connectedBody = rig.parts[static_cast<size_t>(s.parent)].body;
            part.anchorOnParent = parent->InverseTransformPoint(g->transform().TransformPoint(s.anchor));
        }
        objects.push_back(g);
        rig.parts.push_back(part);
    }
    return rig;
}

}  // namespace platform::testing
