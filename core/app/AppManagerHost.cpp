/*
 * Looks everything up in the application object at the moment of each call and keeps no state of
 * its own, so an answer follows a changed switch or a replaced manager.
 */
#include "core/app/AppManagerHost.h"

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "core/storage/ProductUtil.h"
#include "core/storage/StorageManager.h"

namespace qv {

std::string AppManagerHost::platformCode() const {
  return AppManager::switches().platformCode;
}

std::string AppManagerHost::languageCode() const {
  auto lang = AppManager::managers().get<LangManager>();
  // Without a language manager the code is empty.
  return lang ? lang->curLang() : std::string();
}

std::string AppManagerHost::productId() {
  auto storage = AppManager::managers().get<StorageManager>();
  return storage ? ProductUtil::productID(*storage) : std::string();
}

void AppManagerHost::setUserData(const Json& data) {
  AppManager::instance().setUser(data);
}

EventDispatcher& AppManagerHost::events() {
  return AppManager::instance();
}

}  // namespace qv
