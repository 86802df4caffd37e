#pragma once

#include <memory>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class DisplayObject;
class TextPanel;

// One phase of the turn in the how-to-play text: the phase's icon at the left, its explanation
// wrapping beside it.
class HelpPhaseRow : public Panel {
 public:
  static constexpr double kIconLeft = 10;
  static constexpr double kIconSize = 40;
  static constexpr double kTextLeft = kIconLeft + kIconSize + 12;

  struct Config : Panel::Config {
    std::string phase;  // the icon's frame: draw, equip, attack, dismiss or defence
    std::string text;
  };

  static std::shared_ptr<HelpPhaseRow> create(const Config& config);

  const std::shared_ptr<DisplayObject>& icon() const { return icon_; }
  const std::shared_ptr<TextPanel>& text() const { return text_; }

  void doSize() override;
  void doWrap() override;
  void render() override;

 protected:
  HelpPhaseRow() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void fitHeight();

  std::shared_ptr<DisplayObject> icon_;
  std::shared_ptr<TextPanel> text_;
};

}  // namespace qv
