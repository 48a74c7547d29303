/*
 * Registers the head marker component and its single string field.
 */
#include "enemy/ragdoll/ObjectParamater.h"

namespace game {

RAGTAP_COMPONENT(ObjectParamater, r) { r.Field("objectName", &ObjectParamater::objectName); }

}  // namespace game
