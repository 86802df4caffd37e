#include "app/ClientRegistrations.h"

#include "assets/AssetsRegistration.h"
#include "assets/sound/SoundRegistration.h"
#include "game/GameRegistration.h"
#include "heroes/HeroesRegistration.h"
#include "hud/HudRegistration.h"
#include "shell/ShellRegistration.h"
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
  TutorialRegistration::install();
  HudRegistration::install();
  ShellRegistration::install();
  HeroesRegistration::install();
}

}  // namespace qv
