#include "core/storage/StorageManager.h"

#include "platform/storage/DataDirectory.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/ProtectedStore.h"

namespace qv {

StorageManager::StorageManager(const Config& config) : ns_(config.ns.empty() ? "default" : config.ns) {
  auto directory = DataDirectory::get();
  std::string base = DataDirectory::fileNameFor(ns_);
  plain_ = std::make_unique<KeyValueStore>(directory / (base + ".sqlite"));
  secrets_ = std::make_unique<ProtectedStore>(*plain_, directory / (base + ".key"));
}

StorageManager::~StorageManager() = default;

std::optional<std::string> StorageManager::protectedValue(const std::string& key) {
  if (auto value = secrets_->get(key)) return value;
  auto legacy = plain_->get(key);
  if (!legacy) return std::nullopt;
  std::string text = legacy->is_string() ? legacy->get<std::string>() : legacy->dump();
  secrets_->set(key, text);
  if (secrets_->get(key)) plain_->remove(key);  // only once the protected copy is safely stored
  return text;
}

bool StorageManager::hasVar(const std::string& key) {
  if (key == kProtectedKey) return protectedValue(key).has_value();
  return plain_->has(key);
}

std::optional<Json> StorageManager::getVar(const std::string& key) {
  if (key == kProtectedKey) {
    auto value = protectedValue(key);
    return value ? std::optional<Json>(Json(*value)) : std::nullopt;
  }
  return plain_->get(key);
}

Json StorageManager::setVar(const std::string& key, const Json& value) {
  if (key == kProtectedKey) {
    secrets_->set(key, value.is_string() ? value.get<std::string>() : value.dump());
    plain_->remove(key);
  } else {
    plain_->set(key, value);
  }
  return value;
}

Json StorageManager::setVarUnlessDefined(const std::string& key, const Json& fallback) {
  auto current = getVar(key);
  if (current && isTruthy(*current)) return *current;
  return setVar(key, fallback);
}

void StorageManager::setKeyValue(const Json& object) {
  if (!object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it) setVar(it.key(), it.value());
}

void StorageManager::removeVar(const std::string& key) {
  if (key == kProtectedKey) secrets_->remove(key);
  plain_->remove(key);
}

void StorageManager::removeList(const std::vector<std::string>& keys) {
  for (const auto& key : keys) removeVar(key);
}

}  // namespace qv
