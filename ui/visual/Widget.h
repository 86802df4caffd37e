#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/visual/Visual.h"

namespace qv {

class GameEvent;

// A visual on the UI layer (unless its configuration names a layer) that places itself against
// the logical stage or against other components. Every positioning call is recorded; when the
// application reports a display change, the record is replayed in order and the widget re-lays
// itself out.
class Widget : public Visual {
 public:
  using Config = Visual::Config;
  // One recorded positioning call: its name and how to make it again.
  struct PositionCall {
    std::string name;
    std::function<void()> replay;
  };
  using Sibling = std::shared_ptr<Component>;

  static std::shared_ptr<Widget> create(const Config& config);
  ~Widget() override;

  double centerX() const { return x() + width() / 2; }
  double centerY() const { return y() + height() / 2; }

  // The size pass takes x and y from the display object, where positioning put it.
  void doSize() override;

  // Positioning against the stage (W × H) or a sibling (with its margin); m is this widget's margin.
  void fitScreen();                                      // covers the stage, keeping proportions
  void fitScreenWidth();                                 // scales down to the stage width; not recorded
  void positionHorizontaly(const std::string& percent);  // centre on that share of W
  void positionVerticaly(const std::string& percent);
  void toStageCenterHorizontaly();  // x = m left + W / 2
  void toStageCenterVerticlay();    // y = m top + H / 2
  void centerVerticaly();
  void centerHorizontaly();
  void onBottomOf(const Sibling& sibling = nullptr);  // below it; without one at the top edge
  void onTopOf(const Sibling& sibling = nullptr);     // above it; without one at the bottom edge
  void onRightOf(const Sibling& sibling = nullptr);   // right of it; without one at the left edge
  void onLeftOf(const Sibling& sibling = nullptr);    // left of it; without one at the right edge
  void bellowScreen();                                // y = H
  void centerToStage();
  void alignCenter();
  void alignRight(const Sibling& sibling = nullptr);
  void alignLeft(const Sibling& sibling = nullptr);
  void alignBottom(const Sibling& sibling = nullptr);
  void alignTop(const Sibling& sibling = nullptr);
  void onBottomRightOf(const Sibling& below = nullptr, const Sibling& right = nullptr);
  void onBottomLeftOf(const Sibling& below = nullptr, const Sibling& left = nullptr);
  void onTopRightOf(const Sibling& above = nullptr, const Sibling& right = nullptr);
  void onTopLeftOf(const Sibling& above = nullptr, const Sibling& left = nullptr);

  virtual void bringToStage();
  void removeFromStage();
  virtual void togglePresence();
  // Forgets the record (for a widget moved by another rule).
  void clearPositionCalls() { positionCalls_.clear(); }
  const std::vector<PositionCall>& positionCalls() const { return positionCalls_; }

 protected:
  Widget() = default;
  void configure(const Config& config);
  void teardown() override;

  double stageWidth() const;
  // One skin serves every stage: on a stage narrower than the skin it is scaled down to fit.
  void scaleDownToStageWidth(double skinWidth);
  double stageHeight() const;
  // Appends a call to the record while recording is on.
  void registerCall(std::string name, std::function<void()> replay);
  // The replay of the record after a display change.
  virtual void applyFullScreenMode(GameEvent* event);

 private:
  // Records a call that takes a sibling: the sibling is held weakly and read anew on replay; an
  // entry whose sibling has gone is skipped.
  void registerSiblingCall(std::string name, const Sibling& sibling, void (Widget::*op)(const Sibling&));

  bool allowCallRegister_ = true;
  std::vector<PositionCall> positionCalls_;
  Subscription displayStateSubscription_;
};

}  // namespace qv
