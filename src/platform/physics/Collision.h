#pragma once
// What a contact call receives: the other side of the contact.
#include <vector>

#include "platform/physics/ContactPoint.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // its body, or null for a static collider
    GameObject* gameObject = nullptr;  // the body's object, else the collider's
    Transform* transform = nullptr;    // that object's transform
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus this side's, both taken before the step that made the contact.
    Vector3 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace platform
