#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/gfx3d/Ray.h"

namespace qv {

// A perspective camera at a position looking at a target, with a vertical field of view (the lens:
// a narrower angle zooms in) and near and far planes.
class FrustumCamera {
 public:
  struct Config {
    float fieldOfViewDegrees = 45;
    float nearPlane = 0.1f;
    float farPlane = 1000;
    glm::vec3 position{0, 0, 5};
    glm::vec3 target{0, 0, 0};
    glm::vec3 up{0, 1, 0};
  };

  FrustumCamera();
  explicit FrustumCamera(Config config) : config_(config) {}

  const Config& config() const { return config_; }
  void setPosition(glm::vec3 position);
  void setTarget(glm::vec3 target);
  void setFieldOfView(float degrees);
  float fieldOfView() const { return config_.fieldOfViewDegrees; }
  void setNearPlane(float distance);
  void setFarPlane(float distance);

  glm::mat4 view() const;
  glm::mat4 projection(float aspect) const;
  glm::mat4 viewProjection(int width, int height) const;

  // Where a world point shows in a viewport of width x height pixels, top-left origin; nothing
  // when it lies behind the camera.
  std::optional<glm::vec2> project(glm::vec3 point, int width, int height) const;
  // The ray from the camera through a viewport point (pixels, top-left origin), in world space.
  Ray ray(glm::vec2 point, int width, int height) const;

 private:
  Config config_;
};

}  // namespace qv
