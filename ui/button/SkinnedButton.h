#pragma once

#include "ui/button/Button.h"
#include "ui/component/Make.h"

namespace qv {

// A concrete button: Derived names its skin (kSkin), which create gives unless the config names one.
template <class Derived, class Base = Button>
class SkinnedButton : public Base {
 public:
  static std::shared_ptr<Derived> create(const Button::Config& config) {
    Button::Config own = config;
    if (own.skin.empty()) own.skin = Derived::kSkin;
    return make<Derived>(own);
  }
  static std::shared_ptr<Derived> create() { return create(Button::Config{}); }
};

}  // namespace qv
