/*
 * Turns a camera's settings into matrices and maps points between the world and a viewport. The
 * matrices are computed afresh on each call, so a setter only stores its value and bumps
 * SceneChange, even when the value is the same. project and ray both go through viewProjection,
 * which keeps drawing positions and picking in agreement when they are given the same viewport
 * size.
 */
#include "platform/gfx3d/FrustumCamera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gfx3d/SceneChange.h"

namespace qv {

FrustumCamera::FrustumCamera() : config_(Config{}) {}

void FrustumCamera::setPosition(glm::vec3 position) {
  config_.position = position;
  SceneChange::bump();
}

void FrustumCamera::setTarget(glm::vec3 target) {
  config_.target = target;
  SceneChange::bump();
}

void FrustumCamera::setFieldOfView(float degrees) {
  config_.fieldOfViewDegrees = degrees;
  SceneChange::bump();
}

void FrustumCamera::setNearPlane(float distance) {
  config_.nearPlane = distance;
  SceneChange::bump();
}

void FrustumCamera::setFarPlane(float distance) {
  config_.farPlane = distance;
  SceneChange::bump();
}

glm::mat4 FrustumCamera::view() const {
  // The table's space is left-handed, as its content was laid out: seen from the player's side
  // (negative z, looking toward positive z) positive x is on the right. The mirror flips the
  // right-handed view's x; culling is off, so no face turns away.
  return glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)) *
         glm::lookAt(config_.position, config_.target, config_.up);
}

glm::mat4 FrustumCamera::projection(float aspect) const {
  return glm::perspective(glm::radians(config_.fieldOfViewDegrees), aspect, config_.nearPlane,
                          config_.farPlane);
}

glm::mat4 FrustumCamera::viewProjection(int width, int height) const {
  // A viewport without height would divide by zero, so it counts as square.
  float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  return projection(aspect) * view();
}

std::optional<glm::vec2> FrustumCamera::project(glm::vec3 point, int width, int height) const {
  glm::vec4 clip = viewProjection(width, height) * glm::vec4(point, 1.0f);
  // For a perspective projection w is the distance in front of the camera; at zero or below, the
  // division would fail or mirror the point into view.
  if (clip.w <= 0) return std::nullopt;
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  // NDC y points up and pixel y down, hence the flip: (0.5, 0.5) in 800 x 600 lands on pixel (600,
  // 150), and ray turns that pixel back into (0.5, 0.5).
  return glm::vec2((ndc.x + 1.0f) * 0.5f * static_cast<float>(width),
                   (1.0f - ndc.y) * 0.5f * static_cast<float>(height));
}

Ray FrustumCamera::ray(glm::vec2 point, int width, int height) const {
  float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
  glm::vec2 ndc(point.x / w * 2.0f - 1.0f, 1.0f - point.y / h * 2.0f);
  glm::mat4 inverse = glm::inverse(viewProjection(width, height));
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
  // Unprojected points are homogeneous and need their own division by w before they can be
  // subtracted.
  glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
  return {config_.position, glm::normalize(to - from)};
}

}  // namespace qv
