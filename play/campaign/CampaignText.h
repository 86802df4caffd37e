#pragma once

#include <memory>
#include <string>

namespace qv {

class Hero;

// The campaign and quest texts of the server name the hero where they hold "%s".
class CampaignText {
 public:
  CampaignText() = delete;
  // Every "%s" becomes the hero's name; without a hero, "Your hero".
  static std::string withHero(const std::string& text, const std::shared_ptr<Hero>& hero);
};

}  // namespace qv
