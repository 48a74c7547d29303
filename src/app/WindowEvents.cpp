#include "app/WindowEvents.h"

#include <SDL.h>

#include "platform/core/Engine.h"

namespace app {

void WindowEvents::Handle(uint8_t windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_FOCUS_LOST: engine_.SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_) engine_.SendApplicationPause(true);
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // Also sent when a maximised window is restored: only a minimised one resumes.
            if (minimised_) engine_.SendApplicationPause(false);
            minimised_ = false;
            break;
        default: break;
    }
}

}  // namespace app
