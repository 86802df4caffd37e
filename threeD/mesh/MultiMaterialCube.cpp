#include "threeD/mesh/MultiMaterialCube.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gfx3d/SceneNode.h"

namespace qv {

namespace {

struct FacePlacement {
  glm::vec3 offset;
  glm::vec3 turn;  // degrees about x, then y
};

// Where the flat unit plane (facing +y) goes for each face, so that every face looks outwards.
constexpr FacePlacement kFaces[6] = {
    {{0, 0, -0.5f}, {270, 0, 0}},   // front: -z
    {{0, 0, 0.5f}, {90, 0, 0}},     // back: +z
    {{0, 0.5f, 0}, {0, 0, 0}},      // top: +y
    {{0, -0.5f, 0}, {180, 0, 0}},   // bottom: -y
    {{-0.5f, 0, 0}, {-90, 90, 0}},  // left: -x
    {{0.5f, 0, 0}, {-90, -90, 0}},  // right: +x
};

}  // namespace

std::shared_ptr<MultiMaterialCube> MultiMaterialCube::create(float width, float height, float depth,
                                                             Materials materials) {
  auto defaultMaterial = Material::colour(kDefaultColour);
  auto plane = Geometry::unitPlane();
  auto box = std::make_shared<Geometry>();
  // The faces are posed as nodes in a container scaled to the box, then merged into one geometry
  // with a sub-mesh per face.
  auto container = SceneNode::create();
  container->setScale({width, height, depth});
  std::vector<std::shared_ptr<Material>> faceMaterials;
  for (int i = 0; i < 6; ++i) {
    auto face = SceneNode::create();
    face->setName(kFaceNames[static_cast<std::size_t>(i)]);
    face->setPosition(kFaces[i].offset);
    face->setRotation(kFaces[i].turn);
    container->addChild(face);
    box->append(*plane, face->sceneTransform());
    faceMaterials.push_back(materials[static_cast<std::size_t>(i)] ? materials[static_cast<std::size_t>(i)]
                                                                   : defaultMaterial);
  }
  container->dispose();
  auto cube = std::shared_ptr<MultiMaterialCube>(
      new MultiMaterialCube(std::move(box), std::move(faceMaterials), std::move(defaultMaterial)));
  cube->setClosed(true);
  return cube;
}

void MultiMaterialCube::dispose() {
  if (disposed()) return;
  if (geometry()) geometry()->dispose();
  Mesh::dispose();
  if (defaultMaterial_) defaultMaterial_->dispose();
}

}  // namespace qv
