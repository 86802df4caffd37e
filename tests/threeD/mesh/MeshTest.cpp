/*
 * Checks how drawings become textures and materials, and how a box is put together from six faces.
 * drawing() supplies a filled rectangle of known size, which SpriteTexture turns into a square
 * bitmap and SpriteMaterial wraps for the table. The box test reads the finished geometry back
 * instead of trusting the face order, then checks which materials the box disposes.
 */
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "threeD/TableTest.h"
#include "threeD/mesh/MultiMaterialCube.h"
#include "threeD/mesh/SpriteMaterial.h"
#include "threeD/mesh/SpriteTexture.h"

namespace qv {
namespace {

class MeshTest : public test::TableTest {};

std::shared_ptr<Shape> drawing(double width, double height) {
  auto shape = Shape::create();
  shape->graphics().beginFill(0x3366CC);
  shape->graphics().drawRect(0, 0, width, height);
  shape->graphics().endFill();
  return shape;
}

TEST_F(MeshTest, ADrawingBecomesASquarePowerOfTwoTexture) {
  struct Case {
    double width, height;
    int border;
    double scale;
    int side;
  };
  // The side is not simply the next power of two up: 300 wide gives 256 while 340 gives 512, and
  // 3000 gives 2048, less than its width.
  const Case cases[] = {{340, 200, 0, 1, 512}, {330, 200, 10, 1, 512}, {340, 200, 0, 0.5, 256},
                        {300, 200, 0, 1, 256}, {256, 100, 0, 1, 256},  {3000, 10, 0, 1, 2048},
                        {1, 1, 0, 1, 1}};
  for (const auto& c : cases) {
    auto texture = SpriteTexture::create(*drawing(c.width, c.height), c.border, c.scale);
    ASSERT_TRUE(texture) << c.width << "x" << c.height;
    EXPECT_EQ(texture->side(), c.side)
        << c.width << "x" << c.height << " border " << c.border << " scale " << c.scale;
    EXPECT_EQ(texture->bitmap()->width(), c.side);
    EXPECT_EQ(texture->bitmap()->height(), c.side);
  }
  // A shape with nothing drawn gives no texture, so callers have to test the result.
  EXPECT_FALSE(SpriteTexture::create(*Shape::create()));
}

TEST_F(MeshTest, ASpriteMaterialIsTransparentAtTheQualitysTextureScale) {
  // Has to be set before create(), which takes no scale here. At 0.5 the 340 x 200 drawing gets
  // side 256, as in the table above.
  AppManager::settings().textureDownscale = 0.5;
  auto material = SpriteMaterial::create(*drawing(340, 200));
  ASSERT_TRUE(material);
  EXPECT_EQ(material->texture()->side(), 256);
  EXPECT_TRUE(material->material()->transparent());
  EXPECT_TRUE(material->texture()->texture()->mipmapped());
  material->dispose();
  EXPECT_TRUE(material->material()->disposed());
}

TEST_F(MeshTest, ABoxHasAFacePerSideInItsOrderRedWhereNoMaterialIsGiven) {
  auto top = Material::colour(0x00FF00);
  // The list may be shorter than six and may hold nulls. Index 2 is the top, and the other five
  // faces fall back to the red default material.
  auto box = MultiMaterialCube::create(1350, 40, 1900, {nullptr, nullptr, top});
  const auto& geometry = *box->geometry();
  ASSERT_EQ(geometry.subMeshes().size(), 6u);
  // Each face's centre lies on its side of the box.
  const glm::vec3 centres[6] = {{0, 0, -950}, {0, 0, 950},  {0, 20, 0},
                                {0, -20, 0},  {-675, 0, 0}, {675, 0, 0}};
  for (int face = 0; face < 6; ++face) {
    const auto& sub = geometry.subMeshes()[face];
    BoundingBox faceBox;
    // firstIndex is this face's start in the index list that all the faces share, so the bounding
    // box takes in the corners of one face only.
    for (std::uint32_t i = 0; i < sub.indexCount; ++i)
      faceBox.add(geometry.vertices()[geometry.indices()[sub.firstIndex + i]].position);
    EXPECT_LT(glm::distance(faceBox.centre(), centres[face]), 1e-2) << MultiMaterialCube::kFaceNames[face];
    EXPECT_EQ(box->material(face)->colour(), face == 2 ? 0x00FF00u : 0xFF0000u) << face;
  }
  EXPECT_EQ(box->ownBounds().size(), glm::vec3(1350, 40, 1900));
  // The box disposes its own default material but not one it was given, which other objects may
  // still use.
  box->dispose();
  EXPECT_FALSE(top->disposed());
  EXPECT_TRUE(box->defaultMaterial()->disposed());
}

}  // namespace
}  // namespace qv
