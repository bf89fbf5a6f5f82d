// A linked GLSL program with its uniform locations looked up once by name. The same source runs on
// OpenGL 3.3 core and OpenGL ES 3.0: the version line is put in front when it is compiled.
#pragma once

#include "engine/render/Gl.h"

#include <string>
#include <unordered_map>

namespace engine {

class ShaderProgram {
public:
    // Attributes bind to fixed slots: 0 aPos, 1 aNormal, 2 aUv, 3 aColor. False with the reason.
    bool Compile(bool gles, const char* vertex, const char* fragment, std::string& error);
    void Release();

    gl::GLuint Id() const { return id; }
    // Names are string literals, so their addresses are the keys.
    gl::GLint operator[](const char* name);

private:
    gl::GLuint id = 0;
    std::unordered_map<const char*, gl::GLint> locations;
};

} // namespace engine
