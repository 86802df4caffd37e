#pragma once

#include <memory>

#include "platform/event/Subscription.h"
#include "ui/window/LargeWindow.h"

namespace qv {

class PagingTextPanel;

// The battle log of the running battle, 50 lines a page, opening on the last page and following
// new lines. One at a time: the bottom bar's log control toggles it (only once fully open or
// closed), the close button and the battle's end close it.
class BattleLogWindow : public LargeWindow {
 public:
  static constexpr int kPageSize = 50;
  static constexpr double kTop = 80;  // below the top bar
  static constexpr double kGap = 8;   // above the bottom bar

  // Closes an instance that is fully open, ignores one opening or closing, else makes one.
  static std::shared_ptr<BattleLogWindow> open(const Config& config = {});
  static void close();
  static std::shared_ptr<BattleLogWindow> instance();

  void close(Callback onClose) override;
  const std::shared_ptr<PagingTextPanel>& pages() const { return pages_; }

 protected:
  BattleLogWindow() = default;
  void configure(const Config& config);
  void adjustWindowSize() override;
  void teardown() override;

 private:
  void lineAdded();

  std::shared_ptr<PagingTextPanel> pages_;
  Subscription logUpdates_;
};

}  // namespace qv
