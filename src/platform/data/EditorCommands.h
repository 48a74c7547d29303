#pragma once
// Stands in for an editor: menu commands that an author would have run on objects before saving the
// scene (a generated mesh, say) are listed in scene data and run when the object is created.
//   {"type": "EditorCommands", "fields": {"commands": [
//       {"target": ".", "component": "GroundGenerator", "method": "GenerateMesh"}]}}
#include <vector>

#include "platform/core/Component.h"
#include "platform/data/Binding.h"

namespace platform::data {

class EditorCommands : public Component {
public:
    std::vector<Binding> commands;

    void Awake() override;
};

}  // namespace platform::data
