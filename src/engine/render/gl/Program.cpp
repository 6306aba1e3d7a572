/*
 * Compiles and links a vertex and a fragment shader, and sets uniforms by name. The constructor
 * throws with the compiler's log or on a failed link, so a finished object can be used at once.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version ahead of everything else, so it goes in as the first of two strings
    // that GL joins.
    const char* sources[] = {"#version 300 es\nprecision highp float;\n", source};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, so its status and log can still be read
    // below.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, vertexSource);
    Attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the shaders do not link");
}

Program::~Program() {
    glDeleteProgram(id);
}

void Program::Use() const {
    glUseProgram(id);
}

// A name that the linked program does not use gives location -1, which GL ignores.
void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4f(glGetUniformLocation(id, uniform), value.x, value.y, value.z, value.w);
}

}  // namespace engine
