#pragma once

#include "ui/controls/TypeField.h"

namespace qv {

// A multi-line, word-wrapped text input that fills the control's height (a set height, else the
// parent's inner height).
class AreaField : public TypeField {
 public:
  static constexpr const char* kSkin = "AreaField";
  // The parts it looks up are its base's: the inherited kParts.

  static std::shared_ptr<AreaField> create(const Config& config);
  static std::shared_ptr<AreaField> create() { return create(Config{}); }
  ~AreaField() override;

  double height() const override;
  void doSize() override;

 protected:
  AreaField() = default;
  const char* ownSkin() const override { return kSkin; }
  // Multi-line from the start, so a value given before the layout is not scrolled out of view.
  void init() override;

 private:
  void wrapLines();
};

}  // namespace qv
