/*
 * Owns one GL program from Build to destruction and gives typed access to its uniforms. A failed
 * Build leaves an earlier program and its cached locations as they were.
 */
#pragma once
// A linked GLSL program with cached uniform locations.
#include <string>
#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/render/GlHandle.h"

namespace platform::render {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    // A copy would hold the same program id, and both destructors would delete it.
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with the compiler's log in `error`.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
    bool ready() const { return program_.live(); }
    void Use() const;

    // Gives -1 for a name the program lacks; that is cached too, and GL ignores writes to it.
    int Location(const char* uniform);
    void Set(const char* uniform, int v);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, Vector2 v);
    void Set(const char* uniform, Vector3 v);
    void Set(const char* uniform, Color c);
    void Set(const char* uniform, const Matrix4x4& m);
    void SetMatrix3(const char* uniform, const float rowMajor[9]);

private:
    GlHandle program_;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace platform::render
