#include "platform/gfx3d/FrustumCamera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace qv {

FrustumCamera::FrustumCamera() : config_(Config{}) {}

glm::mat4 FrustumCamera::view() const {
  return glm::lookAt(config_.position, config_.target, config_.up);
}

glm::mat4 FrustumCamera::projection(float aspect) const {
  return glm::perspective(glm::radians(config_.fieldOfViewDegrees), aspect, config_.nearPlane,
                          config_.farPlane);
}

glm::mat4 FrustumCamera::viewProjection(int width, int height) const {
  float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  return projection(aspect) * view();
}

std::optional<glm::vec2> FrustumCamera::project(glm::vec3 point, int width, int height) const {
  glm::vec4 clip = viewProjection(width, height) * glm::vec4(point, 1.0f);
  if (clip.w <= 0) return std::nullopt;
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return glm::vec2((ndc.x + 1.0f) * 0.5f * static_cast<float>(width),
                   (1.0f - ndc.y) * 0.5f * static_cast<float>(height));
}

}  // namespace qv
