#include "core/app/GameClient.h"
#include "ui/app/UiRegistration.h"
#include "ui/messages/MessageServices.h"

int main(int argc, char** argv) {
  qv::UiRegistration::install();
  qv::MessageServices::install();
  return qv::GameClient::run(argc, argv);
}
