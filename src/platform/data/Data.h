#pragma once
// Scene data: JSON scene and template files under the assets folder become live objects.
// Start here; the file format is described in assets/README.md ("Scene files").
#include <string>

#include "platform/data/Binding.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFieldReader.h"
#include "platform/data/JsonPrefab.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"

namespace platform {
class Engine;
}

namespace platform::data {

// Points Assets at `assetsDir`, registers the Prefab (template) and TextAsset loaders, reads the
// layer names of layers.json when there is one, and makes `engine` build scenes from scenes/*.json.
void Install(Engine& engine, const std::string& assetsDir);

}  // namespace platform::data
