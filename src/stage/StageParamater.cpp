#include "stage/StageParamater.h"

namespace game {

RAGTAP_COMPONENT(StageParamater, r) {
    r.Field("stageName", &StageParamater::stageName);
    r.Method("AwakePosition", &StageParamater::AwakePosition);
}

void StageParamater::AwakePosition() {}

}  // namespace game
