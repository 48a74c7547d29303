/*
 * Sets the shared render settings' fog flag once, when the component starts.
 */
#include "props/fogController.h"

#include "platform/render/RenderSettings.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(fogController, r) { (void)r; }

void fogController::Start() { RenderSettings::fog = true; }

}  // namespace game
