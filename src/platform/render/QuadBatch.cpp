/*
 * Gathers quads as triangles on the CPU and sends them to GL in one draw per run of equal state.
 * Begin must come before the quads, because a flush with no program discards them. Begin and a
 * texture change in Add flush what is pending, but the caller must call Flush after the last quad.
 * The program is held by pointer and has to outlive that flush.
 */
#include "platform/render/QuadBatch.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace platform::render {

QuadBatch::~QuadBatch() {
    // Flush creates both objects together, so the vertex array's state answers for the buffer too.
    if (vao_.live()) {
        GLuint vao = vao_.id, vbo = vbo_.id;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
    }
}

void QuadBatch::Begin(ShaderProgram& program, const Matrix4x4& matrix, bool round) {
    // Pending quads must be drawn before the program, matrix and round flag they were added under
    // are replaced.
    Flush();
    program_ = &program;
    matrix_ = matrix;
    round_ = round;
}

void QuadBatch::Add(const QuadVertex c[4], unsigned texture) {
    if (texture != texture_) Flush();
    texture_ = texture;
    // Triangles wind clockwise on screen, like every front face.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    // Corners 0 and 2 are used twice, so four corners become six vertices sharing the diagonal
    // from bottom-left to top-right.
    for (int i : order) vertices_.push_back(c[i]);
}

void QuadBatch::Flush() {
    if (vertices_.empty() || !program_) {
        vertices_.clear();
        return;
    }
    // GL objects are made at the first real draw, so constructing a batch needs no GL context.
    if (!vao_.live()) {
        GLuint vao = 0, vbo = 0;
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        vao_.set(vao);
        vbo_.set(vbo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        const GLsizei stride = sizeof(QuadVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    }
    program_->Use();
    program_->Set("uMatrix", matrix_);
    program_->Set("uRound", round_ ? 1 : 0);
    program_->Set("uHasTexture", texture_ ? 1 : 0);
    // The sampler reads texture unit 0, which is the unit activated and bound just below.
    program_->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_.id);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace platform::render
