/*
 * Holds the GLSL text for lit surfaces, sky, outlines and textured quads, each as a vertex and
 * fragment pair. Within a pair, the outputs of the first must match the inputs of the second by
 * name and type. The attribute names must stay those that ShaderProgram::Build binds to slots, or
 * the vertex data will not reach them.
 */
#include "platform/render/Shaders.h"

namespace platform::render::shaders {

// Passes on the world position, which the fragment stage needs for spot lights and fog. The normal
// is not unit length here; the fragment stage normalises it after interpolation.
const char* const kLitVertex = R"(#version 330 core
in vec3 aPos;
in vec3 aNormal;
in vec2 aUV;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUVTransform;  // scale xy, offset zw
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUV = aUV * uUVTransform.xy + uUVTransform.zw;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// Back faces flip the normal, so both sides are lit. Spot light fades with the square of 1 - (d /
// range)^2: at half the range that is 0.75^2 = 0.5625, and 0 from the range on. The cone softens
// over the first fifth from its edge cosine towards 1, so an edge of 0.8 reaches full strength at
// 0.84. The arrays hold 4 lights, matching kMaxSpotLights, and uSpotCount must not exceed that.
// Linear fog from 0 to 300 keeps 0.75 of the surface colour at distance 75.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uDirLightDir;     // the way the light travels
uniform vec3 uDirLightColor;
uniform int uSpotCount;
uniform vec3 uSpotPos[4];
uniform vec3 uSpotDir[4];
uniform vec3 uSpotColor[4];
uniform float uSpotCos[4];     // cosine of the half angle; below -1 for point lights
uniform float uSpotRange[4];
uniform int uFog;              // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uCameraPos;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    if (uHasTexture == 1) base *= texture(uTexture, vUV);
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 light = uAmbient + uDirLightColor * max(dot(n, -uDirLightDir), 0.0);
        for (int i = 0; i < uSpotCount; ++i) {
            vec3 toLight = uSpotPos[i] - vWorldPos;
            float d = length(toLight);
            vec3 l = toLight / max(d, 1e-4);
            float fall = clamp(1.0 - (d * d) / (uSpotRange[i] * uSpotRange[i]), 0.0, 1.0);
            float cone = 1.0;
            if (uSpotCos[i] >= -1.0) {
                float c = dot(-l, normalize(uSpotDir[i]));
                cone = smoothstep(uSpotCos[i], mix(uSpotCos[i], 1.0, 0.2), c);
            }
            light += uSpotColor[i] * max(dot(n, l), 0.0) * fall * fall * cone;
        }
        rgb *= light;
    }
    if (uFog != 0) {
        float d = length(vWorldPos - uCameraPos);
        float f = 1.0;
        if (uFog == 1) f = clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 1e-4), 0.0, 1.0);
        else if (uFog == 2) f = exp(-uFogDensity * d);
        else f = exp(-(uFogDensity * d) * (uFogDensity * d));
        rgb = mix(uFogColor, rgb, f);
    }
    fragColor = vec4(rgb, base.a);
}
)";

// Needs no vertex buffer: ids 0, 1, 2 give the corners (-1, -1), (3, -1), (-1, 3), one triangle
// that covers the screen. Depth lands on the far plane, so a strict less-than test against a depth
// buffer cleared to 1 would reject it.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec3 vDir;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProj * vec4(p, -1.0, 1.0);
    vDir = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The square root makes the gradient change fastest near the horizon: a height of 0.25 is already
// halfway to uTop. With a texture, direction (0, 0, 1) reads its centre, and uTop acts as a tint.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDir;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uGround;
uniform sampler2D uTexture;
uniform int uHasTexture;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDir);
    if (uHasTexture == 1) {
        vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, asin(clamp(d.y, -1.0, 1.0)) / 3.1415927 + 0.5);
        fragColor = vec4((texture(uTexture, uv) * uTop).rgb, 1.0);
        return;
    }
    vec4 c = d.y >= 0.0 ? mix(uHorizon, uTop, pow(d.y, 0.5)) : mix(uHorizon, uGround, pow(-d.y, 0.5));
    fragColor = vec4(c.rgb, 1.0);
}
)";

// Pushes each vertex outward along its normal as seen on screen. Multiplying by clip.w cancels the
// perspective divide, so the width stays in pixels at any depth: 3 pixels on a 1200 wide viewport
// is 0.005 of clip space, which spans 2. Normals pointing straight along the view have no screen
// direction and are left alone, avoiding a division by zero.
const char* const kOutlineVertex = R"(#version 330 core
in vec3 aPos;
in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uViewport;
uniform float uWidthPixels;
void main() {
    vec4 clip = uViewProj * (uModel * vec4(aPos, 1.0));
    vec3 n = uNormalMatrix * aNormal;
    vec2 dir = (uViewProj * vec4(n, 0.0)).xy;
    float len = length(dir);
    if (len > 1e-6) clip.xy += dir / len * (2.0 * uWidthPixels / uViewport) * clip.w;
    gl_Position = clip;
}
)";

const char* const kOutlineFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

const char* const kQuadVertex = R"(#version 330 core
in vec3 aPos;
in vec2 aUV;
in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

const char* const kQuadFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform int uRound;  // particles: a soft disc
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uHasTexture == 1) c *= texture(uTexture, vUV);
    if (uRound == 1) {
        float r = length(vUV * 2.0 - 1.0);
        c.a *= clamp((1.0 - r) * 4.0, 0.0, 1.0);
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

}  // namespace platform::render::shaders
