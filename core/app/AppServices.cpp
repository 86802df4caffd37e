#include "core/app/AppServices.h"

#include "core/app/AppManager.h"
#include "core/net/ServerLink.h"
#include "core/section/SectionManager.h"

namespace qv {

AppServices::~AppServices() {
  // The sections hold screens that reach the managers; the managers use the connection.
  SectionManager::shutdown();
  AppManager::shutdown();
  ServerLink::shutdown();
}

}  // namespace qv
