#pragma once
// Wires the anim kind into the engine: asset loaders for clips and controllers, and the system
// that evaluates animators. Animators do this themselves on first use; Install is for boot code
// that loads anim assets before any animator exists.
namespace platform {

class Engine;

class AnimAssets {
public:
    static void EnsureLoaders();  // idempotent
    static void Install(Engine& engine);
};

}  // namespace platform
