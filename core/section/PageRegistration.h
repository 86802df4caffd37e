#pragma once

#include <memory>
#include <string>

#include "core/section/BasePage.h"
#include "core/section/NamedRegistry.h"

namespace qv {

// Registers a page class under its name, for the layers' registrations.
template <class P>
void registerPage() {
  NamedRegistry<BasePage, BasePage::Config>::add(
      std::string(BasePage::kClassPrefix) + P::kName,
      [](const BasePage::Config& config) { return std::make_shared<P>(config); });
}

}  // namespace qv
