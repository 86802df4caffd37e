/*
 * Supplies the rows, save call and exits for collecting cards after a battle, while OrganizerPage
 * runs the loading and the window. The reply's "collected" rows go right and its "played" rows go
 * left. Done and Cancel both leave at once, so a save may still be on its way when the page
 * changes.
 */
#include "heroes/organizer/CollectCards.h"

#include "core/app/AppManager.h"
#include "core/section/SectionManager.h"
#include "game/manager/GameManager.h"
#include "game/tutorial/TutorialManager.h"
#include "heroes/organizer/OrganizerRows.h"
#include "platform/display/Sprite.h"
#include "ui/layout/MatrixLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

OrganizerPage::Load CollectCards::load() const {
  return {.procedure = "play.getPlayedCards", .followDownloads = false};
}

void CollectCards::loaded(const Json& data) {
  rightRows_ = OrganizerRows::list(data, "collected");
  leftRows_ = OrganizerRows::list(data, "played");
}

CardCollectionOrganizer::Config CollectCards::organizerConfig() {
  CardCollectionOrganizer::Config config;
  config.collectedCards = rightRows_;
  config.dismissCards = leftRows_;
  config.dismissLabel = ClipUtil::languageText("collect_cards_played_cards");
  config.saveProcedure = "play.saveCardCollection";
  leaveOnDone(config);
  leaveOnCancel(config);
  return config;
}

// The tips point at the two zones' layers, so the organizer must exist by now.
void CollectCards::shown() {
  auto tips = AppManager::managers().get<TutorialManager>();
  if (!tips || !organizer()) return;
  TipConfig played;
  played.image = "/data/tutorial/random_deck.jpg";
  tips->tip("tutorial_card_collecting_process", organizer()->dismissZone().layout()->layoutLayer(), played);
  TipConfig deck;
  deck.image = "/data/tutorial/collector_deck.jpg";
  tips->tip("tutorial_card_collecting_collector_deck", organizer()->collectorZone().layout()->layoutLayer(),
            deck);
}

// On to the battle's return page, with the parameters the battle handed over.
void CollectCards::leave() {
  // The base call comes first: it turns off the exit check, which would otherwise hold up the move
  // below.
  OrganizerPage::leave();
  auto manager = AppManager::managers().get<GameManager>();
  const std::string page = manager ? manager->returnToPageName() : std::string();
  // Skipped when the return page is this one, which would only open it again.
  if (!page.empty() && page != kName) SectionManager::moveToPage(page, params());
}

}  // namespace qv
