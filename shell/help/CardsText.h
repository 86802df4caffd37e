#pragma once

#include <memory>
#include <vector>

#include "ui/panel/Panel.h"

namespace qv {

class CardTextCard;
class StackedPanel;
class TextPanel;

// The card help: the demo cards in a column at the left with the explanation beside them, then
// the card classes and the card attributes explained, one entry under the other.
class CardsText : public Panel {
 public:
  static constexpr double kMaxCardColumn = 250;
  static constexpr double kGap = 10;

  struct Config : Panel::Config {
    Json cardsList;
    Json classesList;
  };

  static std::shared_ptr<CardsText> create(const Config& config);

  // The card column: a third of the width, at most 250.
  static double cardColumnWidth(double width);
  // The attribute rows in their order: by picture, ignoring case, then by sign descending.
  static std::vector<Json> attributeRows(const Json& attributes);

  void doSize() override;
  void doWrap() override;
  void render() override;

 protected:
  CardsText() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void place();
  std::vector<std::shared_ptr<CardTextCard>> cards_;
  std::shared_ptr<TextPanel> description_;
  std::shared_ptr<StackedPanel> lists_;
};

}  // namespace qv
