#pragma once

#include <memory>

#include "game/manager/BattleTable.h"

namespace qv {

class Animation;
class Sprite;

// The battle table. Until the 3D scene with its render layers, zones and decks is built, the
// table is drawn flat on the world layer: the board, both players' zones and the decks. It
// registers with the battle manager when it is built.
class TableScene : public BattleTable, public std::enable_shared_from_this<TableScene> {
 public:
  static std::shared_ptr<TableScene> create();
  ~TableScene() override;
  TableScene(const TableScene&) = delete;
  TableScene& operator=(const TableScene&) = delete;

  // Shows the table on the world layer.
  void render();
  // The table is shown: the battle manager tells the server that loading is done.
  void ready();
  // Fades the table out (true) or in; the animation is returned so a section can wait for it.
  // Without UI animations the opacity is set at once and nothing is returned.
  std::shared_ptr<Animation> fade(bool out);
  // Takes the table off the world layer and releases it; later calls do nothing.
  void dispose();

  // The flat table shows no cards yet: nothing to bring in step, and it draws only when changed.
  void syncTable(const Json&) override {}
  void suspendRendering() override { renderingSuspended_ = true; }
  void resumeRendering() override { renderingSuspended_ = false; }
  bool renderingSuspended() const { return renderingSuspended_; }

  bool rendered() const { return rendered_; }
  bool disposed() const { return disposed_; }
  bool destroyed() const { return disposed_; }
  const std::shared_ptr<Sprite>& board() const { return board_; }

 private:
  TableScene() = default;
  void build();

  std::shared_ptr<Sprite> board_;
  bool rendered_ = false;
  bool disposed_ = false;
  bool renderingSuspended_ = false;
};

}  // namespace qv
