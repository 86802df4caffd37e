#pragma once

#include <glm/glm.hpp>

namespace qv {

struct Ray {
  glm::vec3 origin;
  glm::vec3 direction;  // unit length
};

}  // namespace qv
