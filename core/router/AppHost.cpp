/*
 * Finds the application object for the services and looks up language texts. A weak slot holds the
 * installed host, and a default one answers whenever that slot is empty or its host is gone.
 */
#include "core/router/AppHost.h"

#include "core/lang/TextSource.h"
#include "core/util/StringUtil.h"

namespace qv {

namespace {
// Weak, so installing a host does not keep it alive; its owner must hold it.
std::weak_ptr<AppHost>& installed() {
  static std::weak_ptr<AppHost> host;
  return host;
}
const std::shared_ptr<AppHost>& fallback() {
  static const std::shared_ptr<AppHost> host = std::make_shared<AppHost>();
  return host;
}
}  // namespace

void AppHost::setUserData(const Json&) {}

std::shared_ptr<AppHost> AppHost::current() {
  if (auto host = installed().lock()) return host;
  return fallback();
}

void AppHost::install(std::weak_ptr<AppHost> host) {
  installed() = std::move(host);
}

void AppHost::resetForTesting() {
  installed().reset();
}

std::string AppHost::text(const std::string& key, const Json& selector, const Json& args) {
  auto source = TextSource::current();
  if (!source || key.empty()) return {};
  std::string found = source->text(key, selector);
  // Only an array triggers formatting; otherwise the text is returned with its placeholders
  // untouched.
  if (args.is_array()) return StringUtil::sprintf(found, std::vector<Json>(args.begin(), args.end()));
  return found;
}

}  // namespace qv
