/*
 * Keeps the hero record and the lit button in step around one server call. A choice shows at once:
 * buttons and hero_deck_id change before the request goes out, and a failure puts the old id back
 * unless a newer choice has changed the record since.
 */
#include "heroes/decks/CollectorDeckChoice.h"

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/records/Hero.h"
#include "game/reference/HeroDeck.h"
#include "heroes/decks/CollectorDeckButton.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

void CollectorDeckChoice::light(const std::vector<std::shared_ptr<CollectorDeckButton>>& buttons,
                                const Hero& hero) {
  for (const auto& button : buttons) button->setActive(false);
  for (const auto& button : buttons)
    if (button->deck() && button->deck()->id == hero.hero_deck_id) {
      button->setActive(true);
      // Stops at the first match, so one button at most is lit even if two carry the same deck id.
      break;
    }
}

void CollectorDeckChoice::choose(const std::shared_ptr<Hero>& hero, const CollectorDeckButton& tapped,
                                 const std::vector<std::shared_ptr<CollectorDeckButton>>& buttons,
                                 std::function<void()> relight) {
  if (!hero || !tapped.deck()) return;
  for (const auto& button : buttons) button->setActive(button.get() == &tapped);
  // Read before the overwrite, for the failure handler. With deck 5 active and 7 then 9 tapped, a
  // refusal of 7 finds 9 in the record and changes nothing.
  const int previous = hero->hero_deck_id;
  const int chosen = tapped.deck()->id;
  hero->hero_deck_id = chosen;
  // Held weakly, so a pending request does not keep the hero alive.
  std::weak_ptr<Hero> weak = hero;
  Rpc::execute({.procedure = "hero.setCollectorDeck",
                .params = {{"heroId", hero->id}, {"deckId", chosen}},
                .fail = [weak, previous, chosen, relight = std::move(relight)](RpcEvent& event) {
                  auto held = weak.lock();
                  // A later choice has already replaced this one: it answers for itself.
                  if (!held || held->hero_deck_id != chosen) return;
                  held->hero_deck_id = previous;
                  if (relight) relight();
                  const Json& errors = event.errors;
                  // errors[0] is read only from a non-empty array that starts with a string;
                  // otherwise a general text is shown.
                  const bool said = errors.is_array() && !errors.empty() && errors[0].is_string();
                  MsgManager::warn(ClipUtil::languageText(said ? errors[0].get<std::string>()
                                                               : "hero_select_deck_not_saved"));
                }});
}

}  // namespace qv
