#pragma once

#include <memory>
#include <string>

#include "core/section/BasePage.h"
#include "core/section/NamedRegistry.h"

namespace qv {

// Files a page class under a name, so that a section opens it by that name; a later
// registration of the same name replaces the earlier one.
template <class P>
void registerPage(const std::string& name) {
  NamedRegistry<BasePage, BasePage::Config>::add(
      std::string(BasePage::kClassPrefix) + name,
      [](const BasePage::Config& c) { return std::make_shared<P>(c); });
}

// The same under the class's own name.
template <class P>
void registerPage() {
  registerPage<P>(P::kName);
}

}  // namespace qv
