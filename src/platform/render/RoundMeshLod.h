#pragma once
// Coarser draw meshes for the round primitives ("Sphere", "Capsule") where they are small on
// screen: the software GL driver pays per triangle, and a ragdoll is mostly spheres and capsules.
// Only what the renderer draws changes; an object's own mesh (what colliders read) stays as made.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Mesh.h"

namespace platform::render {

class RoundMeshLod {
public:
    // Pixels on screen (about) of the round part's radius of a unit "Sphere" or "Capsule" placed
    // by `model`, for a screen `height` pixels high; a huge number when the camera is inside it.
    static float PixelRadius(const Matrix4x4& model, const Matrix4x4& viewProj, const Matrix4x4& proj, int height);
    // 0: the primitive's own mesh; higher: coarser. Chosen so that the flat sides of the coarse
    // silhouette stay within about half a pixel of the round one.
    static int Level(float pixelRadius);
    // The shared coarse mesh to draw for `primitive` at `pixelRadius`; null to draw the object's own.
    static std::shared_ptr<Mesh> For(const std::string& primitive, float pixelRadius);
    // What to draw for an object of `primitive` (empty: not a round primitive) whose own mesh is
    // `own`. `sagPixels`: how far the flat sides may fall inside the round silhouette (outline
    // hulls, some pixels wide, bear more than the object itself). `nested`: shapes sit in this
    // one or it in them (eyes in a head): how much of the inner one shows hangs on both surfaces,
    // and a flatter one shows more of it, so these bear half the sag unless they are tiny.
    static std::shared_ptr<Mesh> Pick(const std::string& primitive, const std::shared_ptr<Mesh>& own, const Matrix4x4& model,
                                      const Matrix4x4& viewProj, const Matrix4x4& proj, int height, float sagPixels = 0.5f,
                                      bool nested = false);
    // Below this radius on screen a nested shape bears the full sag.
    static constexpr float kNestedPixels = 8.0f;
};

}  // namespace platform::render
