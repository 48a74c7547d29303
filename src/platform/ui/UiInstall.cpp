#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UI.h"

namespace platform::ui {

UISystem& Install(Engine& engine) {
    // Looking the types up pulls their registering files into the link.
    auto& registry = TypeRegistry::instance();
    for (const std::type_info* t : {&typeid(RectTransform), &typeid(Canvas), &typeid(CanvasGroup), &typeid(Graphic),
                                    &typeid(Image), &typeid(Text), &typeid(Button), &typeid(Toggle), &typeid(Joystick)})
        registry.find(std::type_index(*t));
    return UISystem::Of(engine);
}

}  // namespace platform::ui
