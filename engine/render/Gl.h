#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string_view>
#include <vector>

// Only for the engine's own source files.
namespace kb::gl {

// A linked pair of shaders, which are given without their version line.
class Program {
public:
    // Throws FatalError if the driver refuses them.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    GLuint Name() const { return name_; }
    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

private:
    GLuint name_;
};

// Owns one of the driver's objects.
template <auto Generate, auto Delete>
class Owned {
public:
    Owned() { Generate(1, &name_); }
    Owned(const Owned&) = delete;
    ~Owned() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Owned<glGenBuffers, glDeleteBuffers>;
using VertexArray = Owned<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Owned<glGenTextures, glDeleteTextures>;
using Framebuffer = Owned<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Owned<glGenRenderbuffers, glDeleteRenderbuffers>;

// Binds the buffer and replaces what it holds.
template <class Element>
void Fill(GLenum target, GLuint buffer, const std::vector<Element>& elements, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

// A field of the vertices in the bound buffer. Whole numbers are read as 0 to 1.
template <class Element>
void SetAttribute(GLuint location, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Element),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace kb::gl
