/*
 * Registers the JSON loaders for clips and controllers a single time, however often it is asked,
 * and adds the animator system to an engine on request.
 */
#include "platform/anim/AnimAssets.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/JsonAssetFile.h"
#include "platform/core/Engine.h"

namespace platform {

void AnimAssets::EnsureLoaders() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so later calls return without registering again.
    done = true;
    Assets::RegisterLoader<AnimationClip>([](const std::string& path) {
        return AnimationClip::FromJson(JsonAssetFile::Read(path), path);
    });
    Assets::RegisterLoader<AnimatorController>([](const std::string& path) {
        return AnimatorController::FromJson(JsonAssetFile::Read(path), path);
    });
}

void AnimAssets::Install(Engine& engine) {
    EnsureLoaders();
    engine.GetOrAddSystem<AnimatorSystem>();
}

}  // namespace platform
