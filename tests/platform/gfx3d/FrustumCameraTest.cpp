/*
 * Checks the camera's two directions of travel, from scene to pixel and from pixel back to a ray,
 * with one camera that looks down at the origin from negative z. The second test feeds a projected
 * point back into ray(), so the two must agree on the same screen size.
 */
#include "platform/gfx3d/FrustumCamera.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The battle's camera: behind the player, above the table, looking at its centre.
FrustumCamera tableCamera() {
  return FrustumCamera({.fieldOfViewDegrees = 50,
                        .nearPlane = 10,
                        .farPlane = 21000,
                        .position = {0, 11200, -11000},
                        .target = {0, 0, 0}});
}

TEST(FrustumCameraTest, ThePlayersRightShowsOnTheRightAndTheFarSideHigher) {
  auto camera = tableCamera();
  const int width = 800, height = 600;
  auto centre = camera.project({0, 0, 0}, width, height);
  auto right = camera.project({3000, 0, 0}, width, height);
  auto far = camera.project({0, 0, 3000}, width, height);
  ASSERT_TRUE(centre && right && far);
  EXPECT_NEAR(centre->x, width / 2.0, 0.5);
  EXPECT_NEAR(centre->y, height / 2.0, 0.5);
  EXPECT_GT(right->x, centre->x + 50);
  // Pixel y grows downwards, so the far side, at positive z, has the smaller y.
  EXPECT_LT(far->y, centre->y - 50);
}

TEST(FrustumCameraTest, APointersRayGoesBackThroughThePointItCameFrom) {
  auto camera = tableCamera();
  const glm::vec3 onTable{2500, 505, -1500};
  auto at = camera.project(onTable, 1280, 720);
  ASSERT_TRUE(at);
  Ray ray = camera.ray(*at, 1280, 720);
  // Where the ray meets the plane y = 505.
  float t = (505 - ray.origin.y) / ray.direction.y;
  // The hit has y = 505 by construction, so only x and z can show an error.
  glm::vec3 hit = ray.origin + ray.direction * t;
  EXPECT_NEAR(hit.x, onTable.x, 2);
  EXPECT_NEAR(hit.z, onTable.z, 2);
}

}  // namespace
}  // namespace qv
