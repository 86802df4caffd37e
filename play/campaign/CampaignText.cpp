/*
 * Puts the hero's name into a text, with a language text standing in when the hero is missing or
 * nameless.
 */
#include "play/campaign/CampaignText.h"

#include "game/records/Hero.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::string CampaignText::withHero(const std::string& text, const std::shared_ptr<Hero>& hero) {
  const std::string name = hero && !hero->name.empty()
                               ? hero->name
                               : ClipUtil::languageTextOr("campaign_text_your_hero", "Your hero");
  std::string out = text;
  // The search resumes behind the inserted name, so a name that itself holds "%s" is not replaced
  // again without end.
  for (auto at = out.find("%s"); at != std::string::npos; at = out.find("%s", at + name.size()))
    out.replace(at, 2, name);
  return out;
}

}  // namespace qv
