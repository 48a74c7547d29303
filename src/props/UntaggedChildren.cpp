/*
 * Walks the hierarchy once in Start and skips the object itself, whose own tag stays unchanged.
 */
#include "props/UntaggedChildren.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(UntaggedChildren, r) { (void)r; }

void UntaggedChildren::Start() {
    Transform& self = transform();
    self.Walk([&self](Transform& t) {
        if (&t != &self) t.gameObject()->set_tag("Untagged");
    });
}

}  // namespace game
