/*
 * Gives each object a unique, growing id and a shared life flag that its destructor clears.
 */
#include "platform/core/Object.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<ObjectId> nextId{1};
}

Object::Object() : id_(nextId++), life_(std::make_shared<bool>(true)) {}

ObjectId Object::NextInstanceId() { return nextId.load(); }

Object::~Object() { *life_ = false; }

}  // namespace platform
