#include "app/ClientRegistrations.h"
#include "core/app/GameClient.h"

int main(int argc, char** argv) {
  // Each layer puts its managers, screens and start-up parts in place before the start.
  qv::ClientRegistrations::install();
  return qv::GameClient::run(argc, argv);
}
