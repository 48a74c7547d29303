#pragma once
// Touches and the primary pointer for game code: start here.
//   for (const Touch& t : Input::touches()) if (t.phase == TouchPhase::Began) ...
//   if (Input::GetMouseButtonDown(0)) Punch(Input::mousePosition());
// The first touch also drives mouse button 0 and the mouse position. Positions are pixels from
// the bottom-left corner of the screen.
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Touch.h"

namespace platform {

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // a default Touch for an index out of range
    static const std::vector<Touch>& touches();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();  // z is 0

private:
    static InputSystem& system();
};

}  // namespace platform
