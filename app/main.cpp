#include "core/app/GameClient.h"
#include "ui/app/UiRegistration.h"

int main(int argc, char** argv) {
  qv::UiRegistration::install();
  return qv::GameClient::run(argc, argv);
}
