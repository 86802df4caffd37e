/*
 * Defines one script action that picks a hero and opens the edit page on it. Every path through
 * the handler answers done once, with an empty string for success or a message saying what was
 * lacking.
 */
#include "app/script/HeroEditorScriptActions.h"

#include "core/app/AppManager.h"
#include "core/app/ScriptActions.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"

namespace qv {

void HeroEditorScriptActions::define() {
  ScriptActions::define("open-hero-editor", [](ScriptGestures&, ScriptActions::Done done) {
    auto manager = AppManager::managers().get<GameManager>();
    std::shared_ptr<Hero> hero = manager ? manager->hero() : nullptr;
    // The emptiness check must come first, since front() on an empty list is undefined.
    if (!hero && manager && !manager->heroList().empty()) hero = manager->heroList().front();
    if (!hero) return done("no hero to edit: open a page with the hero selector first");
    if (!LobbyPages::open(PageNames::kEditHero, Params{{"hero", hero}}))
      return done("the hero editor is not registered");
    done("");
  });
}

}  // namespace qv
