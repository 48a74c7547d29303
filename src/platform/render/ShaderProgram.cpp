/*
 * Compiles a vertex and a fragment shader, links them into one program and sets its uniforms by
 * name. Build has to succeed first; then Use must make the program current before any Set, because
 * glUniform calls write to the program in use. Names are resolved through a cache that lasts until
 * the next successful Build.
 */
#include "platform/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace platform::render {

namespace {
// Returns 0 with the driver's text in log on failure, having deleted the shader, so the caller has
// nothing to release.
GLuint compile(GLenum kind, const char* source, std::string& log) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint n = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &n);
        // The extra byte keeps the text terminated even when the driver reports a log length of 0.
        std::vector<char> text(static_cast<size_t>(n) + 1, '\0');
        glGetShaderInfoLog(s, n, nullptr, text.data());
        log = text.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_.live()) glDeleteProgram(program_.id);
}

bool ShaderProgram::Build(const char* name, const char* vs, const char* fs, std::string& error) {
    std::string log;
    GLuint v = compile(GL_VERTEX_SHADER, vs, log);
    if (!v) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, log);
    if (!f) {
        glDeleteShader(v);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    // Bindings take effect at link time, so they must precede glLinkProgram. Fixed slots let one
    // vertex layout serve different programs; a name the shader lacks does no harm.
    glBindAttribLocation(p, 0, "aPos");
    glBindAttribLocation(p, 1, "aNormal");
    glBindAttribLocation(p, 2, "aUV");
    glBindAttribLocation(p, 3, "aColor");
    glLinkProgram(p);
    // While attached, the shaders are only marked for deletion and go when the program does, on
    // the failure path too.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint n = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &n);
        std::vector<char> text(static_cast<size_t>(n) + 1, '\0');
        glGetProgramInfoLog(p, n, nullptr, text.data());
        error = std::string(name) + " link: " + text.data();
        glDeleteProgram(p);
        return false;
    }
    program_.set(p);
    // Locations belong to one linked program, so the old ones would point at wrong uniforms.
    locations_.clear();
    return true;
}

void ShaderProgram::Use() const { glUseProgram(program_.id); }

int ShaderProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(program_.id, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

void ShaderProgram::Set(const char* u, int v) { glUniform1i(Location(u), v); }
void ShaderProgram::Set(const char* u, float v) { glUniform1f(Location(u), v); }
void ShaderProgram::Set(const char* u, Vector2 v) { glUniform2f(Location(u), v.x, v.y); }
void ShaderProgram::Set(const char* u, Vector3 v) { glUniform3f(Location(u), v.x, v.y, v.z); }
void ShaderProgram::Set(const char* u, Color c) { glUniform4f(Location(u), c.r, c.g, c.b, c.a); }
// GL_TRUE transposes on upload: the matrices here are stored by rows, GLSL keeps columns.
void ShaderProgram::Set(const char* u, const Matrix4x4& m) { glUniformMatrix4fv(Location(u), 1, GL_TRUE, &m.m[0][0]); }
void ShaderProgram::SetMatrix3(const char* u, const float m[9]) { glUniformMatrix3fv(Location(u), 1, GL_TRUE, m); }

}  // namespace platform::render
