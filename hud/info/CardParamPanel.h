#pragma once

#include <memory>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class TextField;

// One attribute of a card: its icon and sign, its name with the card's value ("Duration (4):"),
// or without a value where attributes are explained ("Duration:"), and what it does. Texts come from the
// language ("attributes") and fall back to the reference data's own; an attribute the reference data does not
// know shows its code.
class CardParamPanel : public Panel {
 public:
  static constexpr const char* kSkin = "CardParamPanel";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"paramIcon", "iconValue", "paramHeader", "paramDescription"};
  // The icon's square beside the texts, in skin units: a larger picture is scaled down into it.
  static constexpr double kIconSize = 48;
  struct Config : Panel::Config {
    std::string code;
    double value = 0;  // cut to a whole number
    bool withValue = true;
    bool onDark = false;  // light texts, for a dark background
  };

  static std::shared_ptr<CardParamPanel> create(const Config& config);

  std::string text(const std::string& part) const;
  // The icon's bitmap, none when the picture is not held.
  std::shared_ptr<DisplayObject> icon() const;
  void doSize() override;

 protected:
  CardParamPanel() = default;
  void configure(const Config& config);

 private:
  std::shared_ptr<TextField> field(const std::string& part) const;
};

}  // namespace qv
