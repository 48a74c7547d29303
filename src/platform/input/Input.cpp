/*
 * Static front end that forwards each query to the InputSystem of the current engine. The system
 * is looked up on every call and added if the engine has none, so no state is kept here.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"

namespace platform {

InputSystem& Input::system() { return InputSystem::Of(Engine::current()); }

int Input::touchCount() { return static_cast<int>(system().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& t = system().touches();
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return system().touches(); }

// Only button 0 is backed by the pointer; other numbers read as false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && system().mouseButtonDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && system().mouseButtonHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && system().mouseButtonUp(); }

Vector3 Input::mousePosition() {
    Vector2 p = system().mousePosition();
    return {p.x, p.y, 0};
}

}  // namespace platform
