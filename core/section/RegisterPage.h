#pragma once

#include <memory>
#include <string>

#include "core/section/BasePage.h"
#include "core/section/NamedRegistry.h"

namespace qv {

// Files a page class under its name, so that a section opens it by that name; a later
// registration of the same name replaces the earlier one.
template <class P>
void registerPage() {
  NamedRegistry<BasePage, BasePage::Config>::add(
      std::string(BasePage::kClassPrefix) + P::kName,
      [](const BasePage::Config& c) { return std::make_shared<P>(c); });
}

}  // namespace qv
