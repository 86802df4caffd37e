#include "assets/AssetsRegistration.h"
#include "assets/sound/SoundRegistration.h"
#include "core/app/GameClient.h"
#include "ui/app/UiRegistration.h"
#include "ui/messages/MessageServices.h"
#include "ui/popups/ToolTip.h"

int main(int argc, char** argv) {
  // Each layer puts its managers and screens in place before the start.
  qv::AssetsRegistration::install();
  qv::SoundRegistration::install();
  qv::UiRegistration::install();
  qv::MessageServices::install();
  qv::ToolTip::install();  // the popups' tool tip in place of the registry's plain one
  return qv::GameClient::run(argc, argv);
}
