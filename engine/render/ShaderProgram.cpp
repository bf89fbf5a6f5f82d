/*
 * Builds a GLSL program from two shader bodies and remembers its uniform locations. `Compile`
 * comes first; `operator[]` then asks the driver once per name and answers from the map
 * afterwards. `Release` empties that map with the program, as locations belong to one linked
 * program.
 */
#include "engine/render/ShaderProgram.h"

namespace engine {

using namespace gl;

namespace {

GLuint CompileStage(bool gles, GLenum type, const char* body, std::string& error) {
    const std::string source =
        std::string(gles ? "#version 300 es\nprecision highp float;\nprecision mediump int;\n" : "#version 330 core\n") + body;
    const char* text = source.c_str();
    const GLuint s = CreateShader(type);
    ShaderSource(s, 1, &text, nullptr);
    CompileShader(s);
    GLint ok = 0;
    GetShaderiv(s, COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        GetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader did not compile: ") + log;
        DeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

bool ShaderProgram::Compile(bool gles, const char* vertex, const char* fragment, std::string& error) {
    const GLuint vs = CompileStage(gles, VERTEX_SHADER, vertex, error);
    if (!vs) return false;
    const GLuint fs = CompileStage(gles, FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        DeleteShader(vs);
        return false;
    }
    id = CreateProgram();
    AttachShader(id, vs);
    AttachShader(id, fs);
    // Slots take effect at link time, so they must be bound before LinkProgram. Names a shader
    // does not use are harmless.
    BindAttribLocation(id, 0, "aPos");
    BindAttribLocation(id, 1, "aNormal");
    BindAttribLocation(id, 2, "aUv");
    BindAttribLocation(id, 3, "aColor");
    LinkProgram(id);
    // Attached shaders are only marked here and go away with the program.
    DeleteShader(vs);
    DeleteShader(fs);
    GLint ok = 0;
    GetProgramiv(id, LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        GetProgramInfoLog(id, sizeof log, nullptr, log);
        error = std::string("shader did not link: ") + log;
        return false;
    }
    return true;
}

void ShaderProgram::Release() {
    if (id) DeleteProgram(id);
    id = 0;
    locations.clear();
}

GLint ShaderProgram::operator[](const char* name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    const GLint loc = GetUniformLocation(id, name);
    // A missing uniform is cached as -1, which OpenGL's uniform calls silently ignore.
    locations.emplace(name, loc);
    return loc;
}

} // namespace engine
