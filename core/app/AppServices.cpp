/*
 * Keeps a process-wide list of keyed factories apart from the services made from it. define
 * changes only the list and the constructor runs through it once, so a later definition reaches
 * the next AppServices, not the running one.
 */
#include "core/app/AppServices.h"

#include <algorithm>
#include <utility>

#include "core/app/AppManager.h"
#include "core/net/ServerLink.h"
#include "core/section/SectionManager.h"

namespace qv {

namespace {
std::vector<std::pair<const void*, AppServices::Factory>>& definitions() {
  static std::vector<std::pair<const void*, AppServices::Factory>> list;
  return list;
}
}  // namespace

void AppServices::define(const void* key, Factory factory) {
  auto& list = definitions();
  auto it = std::find_if(list.begin(), list.end(), [key](const auto& entry) { return entry.first == key; });
  // A known key keeps its place, so redefining a service does not change the order of making.
  if (it != list.end())
    it->second = std::move(factory);
  else
    list.emplace_back(key, std::move(factory));
}

AppServices::AppServices() {
  // An empty factory, or one that returns null, adds nothing to made_.
  for (const auto& [key, factory] : definitions())
    if (auto service = factory ? factory() : nullptr) made_.push_back(std::move(service));
}

AppServices::~AppServices() {
  // The sections hold screens that reach the managers; the managers use the connection.
  SectionManager::shutdown();
  AppManager::shutdown();
  ServerLink::shutdown();
  while (!made_.empty()) made_.pop_back();
}

}  // namespace qv
