/*
 * Runs the layers' install steps and the script actions' define steps in one fixed sequence, then
 * binds BattleWindowOwner to ClientBattleWindows. The function keeps no state and looks at no
 * result, so a step that throws leaves the later ones undone.
 */
#include "app/ClientRegistrations.h"

#include "app/ClientBattleWindows.h"

#include "app/script/BattleScriptActions.h"
#include "app/script/HeroEditorScriptActions.h"
#include "app/script/LinkScriptActions.h"
#include "app/script/TipScriptActions.h"
#include "app/script/TutorialScriptActions.h"

#include "assets/AssetsRegistration.h"
#include "assets/sound/SoundRegistration.h"
#include "core/app/AppManager.h"
#include "game/GameRegistration.h"
#include "heroes/HeroesRegistration.h"
#include "heroes/creation/HeroCreationRegistration.h"
#include "heroes/organizer/OrganizerRegistration.h"
#include "hud/HudRegistration.h"
#include "market/MarketRegistration.h"
#include "play/PlayRegistration.h"
#include "shell/ShellRegistration.h"
#include "threeD/collision/CollisionRegistration.h"
#include "threeD/effects/CardEffectRegistration.h"
#include "threeD/tutorial/TutorialRegistration.h"
#include "ui/app/UiRegistration.h"
#include "ui/messages/MessageServices.h"

namespace qv {

void ClientRegistrations::install() {
  AssetsRegistration::install();
  SoundRegistration::install();
  UiRegistration::install();
  MessageServices::install();
  GameRegistration::install();
  CardEffectRegistration::install();
  CollisionRegistration::install();
  TutorialRegistration::install();
  HudRegistration::install();
  ShellRegistration::install();
  HeroesRegistration::install();
  // This and the next four calls only hand over named handlers. The handlers look up the battle,
  // the stage and the managers when an action runs, so no battle or table has to exist yet.
  BattleScriptActions::define();
  TipScriptActions::define();
  TutorialScriptActions::define();
  HeroEditorScriptActions::define();
  // Each name becomes one action: "privacy" gives tap-link-privacy, which looks for the link
  // event:privacy, and "terms" gives tap-link-terms in the same way.
  LinkScriptActions::define({"privacy", "terms"});
  OrganizerRegistration::install();
  HeroCreationRegistration::install();
  PlayRegistration::install();
  MarketRegistration::install();
  // The windows the battle and the play pages owe the player, opened by the layers that own them.
  AppManager::managers().define<BattleWindowOwner>(ManagerRegistry::Role::BattleWindows,
                                                   [] { return std::make_shared<ClientBattleWindows>(); });
}

}  // namespace qv
