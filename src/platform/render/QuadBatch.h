#pragma once
// Streams textured, coloured triangles (overlay quads, particles) in as few draws as the texture
// changes allow.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GlHandle.h"
#include "platform/render/ShaderProgram.h"

namespace platform::render {

struct QuadVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

class QuadBatch {
public:
    ~QuadBatch();
    // Starts a run with a matrix; `round` draws each quad as a soft disc.
    void Begin(ShaderProgram& program, const Matrix4x4& matrix, bool round = false);
    // corners in order bottom-left, top-left, top-right, bottom-right.
    void Add(const QuadVertex corners[4], unsigned texture);
    void Flush();

private:
    ShaderProgram* program_ = nullptr;
    Matrix4x4 matrix_;
    bool round_ = false;
    unsigned texture_ = 0;
    std::vector<QuadVertex> vertices_;
    GlHandle vao_, vbo_;
};

}  // namespace platform::render
