#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <utility>

#include "platform/gfx3d/GlContextLife.h"

namespace qv {

// Sole ownership of one GL object name: deleted with its owner, moved but never copied.
// Deletion is skipped when the context it was made in is gone (the context took it along).
template <class Traits>
class GlResource {
 public:
  GlResource() = default;
  explicit GlResource(GLuint id) : id_(id), generation_(GlContextLife::current()) {}
  static GlResource create() { return GlResource(Traits::create()); }

  GlResource(GlResource&& other) noexcept
      : id_(std::exchange(other.id_, 0)), generation_(std::exchange(other.generation_, 0)) {}
  GlResource& operator=(GlResource&& other) noexcept {
    if (this != &other) {
      reset();
      id_ = std::exchange(other.id_, 0);
      generation_ = std::exchange(other.generation_, 0);
    }
    return *this;
  }
  GlResource(const GlResource&) = delete;
  GlResource& operator=(const GlResource&) = delete;
  ~GlResource() { reset(); }

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  // Made in the context that is alive now (not one that has since been lost).
  bool live() const { return id_ != 0 && generation_ != 0 && generation_ == GlContextLife::current(); }
  void reset() {
    if (id_ != 0 && generation_ != 0 && generation_ == GlContextLife::current()) Traits::destroy(id_);
    id_ = 0;
    generation_ = 0;
  }

 private:
  GLuint id_ = 0;
  std::uint64_t generation_ = 0;
};

// glGen* and glDelete* of one name; the function is read at call time (epoxy resolves it lazily).
inline GLuint generateOne(void (*generate)(GLsizei, GLuint*)) {
  GLuint id = 0;
  generate(1, &id);
  return id;
}
inline void deleteOne(void (*remove)(GLsizei, const GLuint*), GLuint id) {
  remove(1, &id);
}

struct GlTextureTraits {
  static GLuint create() { return generateOne(glGenTextures); }
  static void destroy(GLuint id) { deleteOne(glDeleteTextures, id); }
};
struct GlBufferTraits {
  static GLuint create() { return generateOne(glGenBuffers); }
  static void destroy(GLuint id) { deleteOne(glDeleteBuffers, id); }
};
struct GlVertexArrayTraits {
  static GLuint create() { return generateOne(glGenVertexArrays); }
  static void destroy(GLuint id) { deleteOne(glDeleteVertexArrays, id); }
};
struct GlFramebufferTraits {
  static GLuint create() { return generateOne(glGenFramebuffers); }
  static void destroy(GLuint id) { deleteOne(glDeleteFramebuffers, id); }
};
struct GlRenderbufferTraits {
  static GLuint create() { return generateOne(glGenRenderbuffers); }
  static void destroy(GLuint id) { deleteOne(glDeleteRenderbuffers, id); }
};
struct GlProgramTraits {
  static GLuint create() { return glCreateProgram(); }
  static void destroy(GLuint id) { glDeleteProgram(id); }
};
struct GlShaderTraits {
  static void destroy(GLuint id) { glDeleteShader(id); }
};

using GlTextureHandle = GlResource<GlTextureTraits>;
using GlBufferHandle = GlResource<GlBufferTraits>;
using GlVertexArrayHandle = GlResource<GlVertexArrayTraits>;
using GlFramebufferHandle = GlResource<GlFramebufferTraits>;
using GlRenderbufferHandle = GlResource<GlRenderbufferTraits>;
using GlProgramHandle = GlResource<GlProgramTraits>;
using GlShaderHandle = GlResource<GlShaderTraits>;  // made with glCreateShader(type)

}  // namespace qv
