#pragma once
// The credits list: one name per line, those defeated at least once shown in white.
#include "platform/core/Core.h"
#include "platform/ui/Text.h"

namespace game {

class CreditController : public platform::Component {
public:
    static void Reflect(platform::Reflector<CreditController>& r);

    void Start() override;

private:
    platform::Ref<platform::Text> uiText;
};

}  // namespace game
