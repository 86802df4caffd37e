#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx3d/GlResource.h"

namespace qv {

// A linked vertex and fragment shader. Sources come without a #version line: the current
// context's dialect is put in front (GLSL ES 3.00, or GLSL 3.30 core), so one source serves both;
// write them in the ES 3.00 subset, with attribute locations given by layout qualifiers.
class ShaderProgram {
 public:
  static std::unique_ptr<ShaderProgram> build(std::string_view vertexSource, std::string_view fragmentSource,
                                              std::string* error = nullptr);
  static std::string dialectHeader();

  GLuint id() const { return program_.id(); }
  void use() const;
  GLint uniform(const char* name) const;

 private:
  explicit ShaderProgram(GlProgramHandle program) : program_(std::move(program)) {}
  GlProgramHandle program_;
};

}  // namespace qv
