#include "core/app/ManagerRegistry.h"

#include <algorithm>

namespace qv {

std::shared_ptr<void> ManagerRegistry::createEntry(std::type_index type, Entry& entry) {
  // Map entries stay in place while a factory reaches into the registry for its dependencies.
  if (entry.instance || !entry.factory) return entry.instance;
  entry.instance = entry.factory();
  if (entry.instance) created_.push_back(type);
  return entry.instance;
}

void ManagerRegistry::createInStartOrder() {
  std::vector<std::pair<std::type_index, Entry*>> pending;
  for (auto& [type, entry] : entries_) {
    if (entry.factory && !entry.instance && entry.role < Role::LangManager)
      pending.emplace_back(type, &entry);
  }
  std::stable_sort(pending.begin(), pending.end(),
                   [](const auto& a, const auto& b) { return a.second->role < b.second->role; });
  for (auto& [type, entry] : pending) createEntry(type, *entry);
}

void ManagerRegistry::clear() {
  while (!created_.empty()) {
    auto type = created_.back();
    created_.pop_back();
    auto it = entries_.find(type);
    if (it == entries_.end()) continue;
    // Moved out first, so a destructor that looks itself up finds nothing.
    auto instance = std::move(it->second.instance);
    instance.reset();
  }
  for (auto& [type, entry] : entries_) entry.instance.reset();
}

}  // namespace qv
