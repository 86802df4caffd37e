#pragma once

#include "ui/controls/TypeField.h"

namespace qv {

// A text input with a button inside its right end. The button (any component) becomes the
// field's item and is laid out into the field's skin after the field has rendered, so it lies on
// top of the input; the input ends where the button begins.
class TypeFieldWithButton : public TypeField {
 public:
  struct Config : TypeField::Config {
    std::shared_ptr<Component> button;
  };

  static constexpr const char* kSkin = "TypeFieldWithButton";
  static constexpr double kButtonGap = 18;  // between the button and the field's right edge
  static constexpr double kButtonTop = 4;

  static std::shared_ptr<TypeFieldWithButton> create(const Config& config);
  ~TypeFieldWithButton() override;

  const std::shared_ptr<Component>& button() const { return item(); }

  void doSize() override;
  void render() override;

 protected:
  TypeFieldWithButton() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
};

}  // namespace qv
