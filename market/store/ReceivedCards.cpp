/*
 * Packs the cards, the hero and the way back into page parameters and moves to the organizer page.
 */
#include "market/store/ReceivedCards.h"

#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "game/records/Hero.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

// Null, a JSON object and an empty array count as no cards; place does not check this itself.
bool ReceivedCards::any(const Json& cards) {
  return cards.is_array() && !cards.empty();
}

void ReceivedCards::place(const std::shared_ptr<Hero>& hero, const Json& cards,
                          const std::string& dismissLabelKey, const std::string& backPage,
                          const std::shared_ptr<Params>& backPageParams) {
  Params organize;
  organize.set("cardsData", cards);
  organize.set("hero", hero);
  organize.set("backPage", backPage);
  // Without parameters the key is left out instead of being set to null.
  if (backPageParams) organize.set("backPageParams", backPageParams);
  organize.set("dismissLabel", ClipUtil::languageText(dismissLabelKey));
  SectionManager::moveToPage(PageNames::kOrganizeHeroCards, organize);
}

}  // namespace qv
