/*
 * Builds a test enemy from two separate bodies, a kinematic dummy and a physical ragdoll, each
 * with fifteen rigidbodies directly under its own root. One index from 0 to 14 stands for the same
 * body part in the name table and in both controllers, so the constructor can fill both bodies in
 * one loop. Lookups by name turn the name into that index first and then read the ragdoll's or the
 * dummy's slot.
 */
#include "EnemyRig.h"

namespace enemytest {

using namespace platform;

// The order must match both slot tables below. Changing it in one place alone would return the
// wrong part for a name, and it would also move parts, since the index sets their height.
const char* const EnemyRig::kFields[15] = {"head",     "body",     "body2",       "leftLeg",      "rightLeg",
                                           "leftThigh", "rightThigh", "leftFoot",  "rightFoot",    "leftArm",
                                           "rightArm", "leftForeArm", "rightForeArm", "leftHand", "rightHand"};

namespace {

// Gives -1 for a name that is not in the table. part() and twin() use the result directly as an
// index, so they accept only names from kFields.
int FieldIndex(const std::string& field) {
    for (int i = 0; i < 15; ++i)
        if (field == EnemyRig::kFields[i]) return i;
    return -1;
}

// The table is local, but the pointer returned is to the controller's own member. The constructor
// can therefore assign through it and the getters read through it, as long as the controller
// lives.
Ref<Rigidbody>* RagSlot(game::RagController& r, int i) {
    Ref<Rigidbody>* slots[] = {&r.head,     &r.body,     &r.body2,       &r.leftLeg,      &r.rightLeg,
                               &r.leftThigh, &r.rightThigh, &r.leftFoot,  &r.rightFoot,    &r.leftArm,
                               &r.rightArm, &r.leftForeArm, &r.rightForeArm, &r.leftHand, &r.rightHand};
    return slots[i];
}

Ref<Rigidbody>* DummySlot(game::DummyController& d, int i) {
    Ref<Rigidbody>* slots[] = {&d.head,     &d.body,     &d.body2,       &d.leftLeg,      &d.rightLeg,
                               &d.leftThigh, &d.rightThigh, &d.leftFoot,  &d.rightFoot,    &d.leftArm,
                               &d.rightArm, &d.leftForeArm, &d.rightForeArm, &d.leftHand, &d.rightHand};
    return slots[i];
}

Rigidbody* AddPart(Engine& e, Transform& parent, int i, bool kinematic, bool gravity, bool defer) {
    GameObject* go = e.CreateGameObject(EnemyRig::kFields[i], &parent, defer);
    // Index 0 sits at 0.1 and index 14 at 1.5, so no two parts of a body share a place, while each
    // part starts exactly where its twin does.
    go->transform().set_localPosition(Vector3(0, 0.1f * static_cast<float>(i + 1), 0));
    go->set_layer(8);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->isKinematic = kinematic;
    rb->useGravity = gravity;
    // No angular drag and a very high speed limit keep damping and clamping from altering the
    // rotations a test measures.
    rb->angularDrag = 0;
    rb->maxAngularVelocity = 10000;
    return rb;
}

}  // namespace

EnemyRig::EnemyRig(support::GameHarness& h, EnemyRigOptions o) {
    Engine& e = h.engine();
    dummyRoot = e.CreateGameObject("Dummy", o.parent, o.deferAwake);
    dummyRoot->transform().set_position(o.at);
    root = e.CreateGameObject("Enemy", o.parent, o.deferAwake);
    root->set_tag("Enemy");
    root->transform().set_position(o.at);

    // The dummy's controller is made first because the ragdoll's dc has to point to it.
    dummy = dummyRoot->AddComponent<game::DummyController>();
    dummy->isEnemy = 1;
    rag = root->AddComponent<game::RagController>();
    rag->dc = dummy;
    rag->isRagdoll = true;
    rag->isActiveRagdoll = true;
    rag->isEnemy = 1;
    // Dummy parts are kinematic and weightless; ragdoll parts are dynamic, with gravity left to
    // the options.
    for (int i = 0; i < 15; ++i) {
        *DummySlot(*dummy, i) = AddPart(e, dummyRoot->transform(), i, true, false, o.deferAwake);
        *RagSlot(*rag, i) = AddPart(e, root->transform(), i, false, o.gravity, o.deferAwake);
    }
}

Rigidbody* EnemyRig::part(const std::string& field) const { return RagSlot(*rag, FieldIndex(field))->get(); }
Rigidbody* EnemyRig::twin(const std::string& field) const { return DummySlot(*dummy, FieldIndex(field))->get(); }

bool EnemyRig::allKinematic() const {
    for (int i = 0; i < 15; ++i)
        if (!RagSlot(*rag, i)->get()->isKinematic) return false;
    return true;
}

// Not the opposite of allKinematic: with a mixture of parts both return false.
bool EnemyRig::noneKinematic() const {
    for (int i = 0; i < 15; ++i)
        if (RagSlot(*rag, i)->get()->isKinematic) return false;
    return true;
}

}  // namespace enemytest
