/*
 * Declares a panel that keeps a band of fixed height for its caption and gives the rest of the
 * inner area to the item.
 */
#pragma once

#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class TextField;

// A centred caption above its item.
class LabeledPanel : public Panel {
 public:
  static constexpr double kDefaultLabelHeight = 15;
  // The gap between band and item; it also comes off the item's height.
  static constexpr double kLabelMargin = 10;

  struct Config : Panel::Config {
    std::string label;
    double labelHeight = 0;  // 0: 15
  };

  static std::shared_ptr<LabeledPanel> create(const Config& config);

  const std::shared_ptr<TextField>& caption() const { return caption_; }
  double labelHeight() const { return labelHeight_; }

  void doSize() override;
  void render() override;

 protected:
  LabeledPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<TextField> caption_;
  // Set in configure; doSize derives the item's position and height from it.
  double labelHeight_ = kDefaultLabelHeight;
};

}  // namespace qv
