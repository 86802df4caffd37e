#pragma once

#include <memory>
#include <string>

#include "threeD/objects/BaseObject.h"

namespace qv {

class Material;
class MultiMaterialCube;
class SceneNode;

// The table itself: a 15000 x 500 x 10000 box whose top (y 500) shows the environment's table
// picture and whose front shows its side picture, inside a container that also carries every card
// flying from its zone to a deck. Registered as "board", which the layer's zoom fits.
class Board : public BaseObject {
 public:
  struct Config : BaseObject::Config {
    std::string tableTexture;      // content path of the top
    std::string tableTextureSide;  // content path of the front
  };
  static constexpr const char* kName = "board";
  static constexpr float kWidth = 15000, kHeight = 500, kDepth = 10000;
  // Over the backdrop, under the decks that stand on it, whatever their distances (see the cpp).
  static constexpr double kDrawBias = -1;

  static std::shared_ptr<Board> create(const Config& config = {});
  ~Board() override;

  // The current board's container (none when no board lives).
  static std::shared_ptr<SceneNode> freeContainer();
  const std::shared_ptr<MultiMaterialCube>& cube() const { return cube_; }
  const std::shared_ptr<Material>& boardTexture() const { return boardTexture_; }
  const std::shared_ptr<Material>& edgeTexture() const { return edgeTexture_; }
  void destroy() override;

 private:
  Board() = default;
  void build(const Config& config);

  std::shared_ptr<Material> boardTexture_;
  std::shared_ptr<Material> edgeTexture_;
  std::shared_ptr<MultiMaterialCube> cube_;
};

}  // namespace qv
