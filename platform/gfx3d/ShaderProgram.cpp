/*
 * Builds a linked GL program from a vertex and a fragment source. Each source gets the context's
 * dialect line in front before it is compiled, and the two stages are then linked. The first step
 * to fail leaves its driver log in one string, which reaches the caller through the error pointer
 * along with a null result.
 */
#include "platform/gfx3d/ShaderProgram.h"

#include <vector>

namespace qv {

namespace {

std::string infoLog(GLuint id, bool program) {
  GLint length = 0;
  if (program)
    glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
  // A driver with no log may report length 0; the one zeroed byte then still makes data() a valid,
  // empty C string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (program)
    glGetProgramInfoLog(id, length, nullptr, text.data());
  else
    glGetShaderInfoLog(id, length, nullptr, text.data());
  return text.data();
}

GlShaderHandle compile(GLenum type, std::string_view body, std::string& error) {
  GlShaderHandle shader(glCreateShader(type));
  std::string source = ShaderProgram::dialectHeader() + std::string(body);
  const char* text = source.c_str();
  // The null length array makes GL read up to the terminating NUL, which the joined string has and
  // a string_view need not.
  glShaderSource(shader.id(), 1, &text, nullptr);
  glCompileShader(shader.id());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error =
        (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + infoLog(shader.id(), false);
    return {};
  }
  return shader;
}

}  // namespace

std::string ShaderProgram::dialectHeader() {
  return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

std::unique_ptr<ShaderProgram> ShaderProgram::build(std::string_view vertexSource,
                                                    std::string_view fragmentSource, std::string* error) {
  std::string reason;
  GlShaderHandle vertex = compile(GL_VERTEX_SHADER, vertexSource, reason);
  // Skipping the fragment stage after a vertex failure keeps the vertex log in reason.
  GlShaderHandle fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource, reason) : GlShaderHandle();
  if (vertex && fragment) {
    auto program = GlProgramHandle::create();
    glAttachShader(program.id(), vertex.id());
    glAttachShader(program.id(), fragment.id());
    glLinkProgram(program.id());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    // A linked program needs its shaders no more: detached, the driver frees them with the handles.
    glDetachShader(program.id(), vertex.id());
    glDetachShader(program.id(), fragment.id());
    if (ok == GL_TRUE) return std::unique_ptr<ShaderProgram>(new ShaderProgram(std::move(program)));
    reason = "link: " + infoLog(program.id(), true);
  }
  if (error) *error = reason;
  return nullptr;
}

void ShaderProgram::use() const {
  glUseProgram(program_.id());
}

GLint ShaderProgram::uniform(const char* name) const {
  // GL answers -1 for a name that is no active uniform, and glUniform calls ignore that location.
  return glGetUniformLocation(program_.id(), name);
}

}  // namespace qv
