/*
 * Starts the client process: nine install calls run in sequence on the main thread, then
 * GameClient::run takes over with the command line.
 */
#include "assets/AssetsRegistration.h"
#include "assets/sound/SoundRegistration.h"
#include "core/app/GameClient.h"
#include "game/GameRegistration.h"
#include "heroes/HeroesRegistration.h"
#include "hud/HudRegistration.h"
#include "shell/ShellRegistration.h"
#include "threeD/effects/CardEffectRegistration.h"
#include "ui/app/UiRegistration.h"
#include "ui/messages/MessageServices.h"

int main(int argc, char** argv) {
  // Each layer puts its managers, screens and start-up parts in place before the start.
  qv::AssetsRegistration::install();
  qv::SoundRegistration::install();
  qv::UiRegistration::install();
  qv::MessageServices::install();
  qv::GameRegistration::install();
  qv::CardEffectRegistration::install();
  qv::HudRegistration::install();
  qv::ShellRegistration::install();
  qv::HeroesRegistration::install();
  // What run returns becomes the process's exit status. Anything the client needs in place must be
  // installed above this call.
  return qv::GameClient::run(argc, argv);
}
