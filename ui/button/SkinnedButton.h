#pragma once

#include "ui/button/Button.h"

namespace qv {

// A concrete button: Derived names its skin (kSkin); create sets that skin, configures the button
// and runs its set-up, in that order.
template <class Derived, class Base = Button>
class SkinnedButton : public Base {
 public:
  static std::shared_ptr<Derived> create(const Button::Config& config) {
    return Button::assemble(std::shared_ptr<Derived>(new Derived), Derived::kSkin, config);
  }
  static std::shared_ptr<Derived> create() { return create(Button::Config{}); }
};

}  // namespace qv
