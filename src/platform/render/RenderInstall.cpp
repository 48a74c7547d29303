/*
 * Prepares an engine for rendering by checking that the component types are registered and
 * ensuring its Renderer, and gives objects the look of a primitive.
 */
#include <typeindex>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Render.h"

namespace platform::render {

Renderer& Install(Engine& engine) {
    // Naming each type pulls its file (and its registration) out of the static library.
    static const std::type_index kinds[] = {typeid(Camera),        typeid(MeshFilter), typeid(MeshRenderer),
                                            typeid(SkinnedMeshRenderer), typeid(Light), typeid(ParticleSystem),
                                            typeid(Outline),       typeid(SceneRenderSettings)};
    // A missing type is logged and does not stop the installation.
    for (const auto& k : kinds)
        if (!TypeRegistry::instance().find(k)) Log::Error(std::string("render component not registered: ") + k.name());
    return Renderer::Ensure(engine);
}

void AddPrimitiveVisual(GameObject& object, const std::string& kind) {
    auto* filter = object.AddComponent<MeshFilter>();
    filter->primitive = kind;
    // The kind is set after the component is added, so the mesh is requested here; an unknown kind
    // is logged and leaves the filter without a mesh.
    filter->currentMesh();
    auto* renderer = object.AddComponent<MeshRenderer>();
    // Each object gets its own new material, so recolouring one leaves the others alone.
    renderer->set_sharedMaterial(std::make_shared<Material>());
}

}  // namespace platform::render
