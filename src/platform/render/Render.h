#pragma once
// The render kind: start here. Call platform::render::Install(engine) once per engine (the app
// and the test harness do); components also install it on first use.
#include "platform/core/Mesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Ray.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace platform {
class Engine;
class GameObject;
}

namespace platform::render {

// Adds the Renderer system and registers the render asset loaders; links every render component
// type into the registry.
Renderer& Install(Engine& engine);

// Gives an object the look of a primitive: MeshFilter (kind) + MeshRenderer with a white material.
void AddPrimitiveVisual(GameObject& object, const std::string& kind);

}  // namespace platform::render
