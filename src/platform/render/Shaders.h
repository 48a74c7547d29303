#pragma once
// GLSL 3.30 sources of the renderer's programs.
namespace platform::render::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kOutlineVertex;
extern const char* const kOutlineFragment;
extern const char* const kQuadVertex;    // overlay, particles: position, uv, colour
extern const char* const kQuadFragment;
constexpr int kMaxSpotLights = 4;

}  // namespace platform::render::shaders
