#include "assets/AssetsRegistration.h"

#include "assets/images/EmbeddedImageLibrary.h"
#include "core/app/AppManager.h"

namespace qv {

void AssetsRegistration::install(ManagerRegistry& registry) {
  registry.imageLibrary.factory = [] { return EmbeddedImageLibrary::create(); };
}

void AssetsRegistration::install() { install(AppManager::managers()); }

}  // namespace qv
