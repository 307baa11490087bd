/*
 * Compiles and links shader programs, and turns a refusal by the driver into a FatalError with the
 * first line of its log. Both shaders of a program get the same defines, and both are attached
 * before it is linked.
 */
#include "engine/render/Gl.h"

#include <fmt/core.h>

#include <string>

#include "engine/base/Failure.h"

namespace kb::gl {
namespace {

[[noreturn]] void ThrowRefused(GLuint name, decltype(glGetShaderInfoLog)* getLog) {
    char reason[512] = "";
    getLog(name, sizeof reason, nullptr, reason);
    const std::string_view lines = reason;
    throw FatalError(fmt::format("the graphics driver refused a shader: {}", lines.substr(0, lines.find('\n'))));
}

void AttachShader(GLuint program, GLenum kind, std::string_view defines, std::string_view source) {
    // GLSL ES wants the version on the very first line, so the defines can only come after it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowRefused(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // This only marks it: the shader lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : name_(glCreateProgram()) {
    AttachShader(name_, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) ThrowRefused(name_, glGetProgramInfoLog);
}

}  // namespace kb::gl
