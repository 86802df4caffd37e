/*
 * Creates a tab button, its skin taken from the argument, else the config, else kSkin.
 */
#include "ui/tabs/TabButton.h"

#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<TabButton> TabButton::create(const Config& config, const std::string& skin) {
  Config own = config;
  if (!skin.empty())
    own.skin = skin;
  else if (own.skin.empty())
    own.skin = kSkin;
  return make<TabButton>(own);
}

}  // namespace qv
