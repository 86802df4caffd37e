#include "ui/tabs/TabButton.h"

namespace qv {

std::shared_ptr<TabButton> TabButton::create(const Config& config, const std::string& skin) {
  return assemble(std::shared_ptr<TabButton>(new TabButton), skin.empty() ? kSkin : skin, config);
}

}  // namespace qv
