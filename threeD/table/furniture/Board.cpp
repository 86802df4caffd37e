#include "threeD/table/furniture/Board.h"

#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/SceneNode.h"
#include "threeD/mesh/MultiMaterialCube.h"
#include "threeD/table/furniture/EnvironmentTexture.h"

namespace qv {

namespace {
std::weak_ptr<SceneNode>& currentContainer() {
  static std::weak_ptr<SceneNode> shared;
  return shared;
}
}  // namespace

std::shared_ptr<Board> Board::create(const Config& config) {
  auto board = std::shared_ptr<Board>(new Board());
  board->build(config);
  return board;
}

Board::~Board() = default;

std::shared_ptr<SceneNode> Board::freeContainer() {
  return currentContainer().lock();
}

void Board::build(const Config& config) {
  setName(kName);
  const double scale = environmentTextureScale();
  boardTexture_ = Material::create({.texture = getTexture(config.tableTexture, scale)});
  edgeTexture_ = Material::create({.texture = getTexture(config.tableTextureSide, scale)});
  MultiMaterialCube::Materials faces{};
  faces[MultiMaterialCube::kFront] = edgeTexture_;
  faces[MultiMaterialCube::kTop] = boardTexture_;
  cube_ = MultiMaterialCube::create(kWidth, kHeight, kDepth, faces);
  cube_->setPosition({0, kHeight / 2, 0});
  // The 3D view has no depth buffer and paints opaque surfaces by bias, then farthest first: a
  // deck on the board's far half is farther from the camera than the board's top.
  cube_->setDrawBias(kDrawBias);
  auto container = SceneNode::create();
  container->addChild(cube_);
  currentContainer() = container;
  setNode(container);
  BaseObject::applyConfig(config);
  setName(kName);
}

void Board::destroy() {
  if (destroyed()) return;
  auto keep = shared_from_this();
  if (boardTexture_) boardTexture_->dispose();
  if (edgeTexture_) edgeTexture_->dispose();
  if (currentContainer().lock() == node_) currentContainer().reset();
  if (cube_) cube_->dispose();
  cube_.reset();
  BaseObject::destroy();
}

}  // namespace qv
