#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

class KeyValueStore;
class ProtectedStore;

// The client's persistent settings: text keys with JSON values in one namespace. A key never
// written (or removed) has no value, which differs from a stored null. The value of "pass" lives
// only in the protected store; a "pass" left in the plain store by an older build is moved there
// when it is first read.
class StorageManager {
 public:
  struct Config {
    std::string ns;  // empty: "default"
  };
  static constexpr const char* kProtectedKey = "pass";

  explicit StorageManager(const Config& config = {});
  ~StorageManager();
  StorageManager(const StorageManager&) = delete;
  StorageManager& operator=(const StorageManager&) = delete;

  const std::string& ns() const { return ns_; }

  bool hasVar(const std::string& key);
  std::optional<Json> getVar(const std::string& key);
  Json setVar(const std::string& key, const Json& value);
  // Keeps a truthy stored value, else stores the default; returns what is stored now.
  Json setVarUnlessDefined(const std::string& key, const Json& fallback);
  void setKeyValue(const Json& object);
  void removeVar(const std::string& key);
  void removeList(const std::vector<std::string>& keys);

 private:
  std::optional<std::string> protectedValue(const std::string& key);

  std::string ns_;
  std::unique_ptr<KeyValueStore> plain_;
  std::unique_ptr<ProtectedStore> secrets_;
};

}  // namespace qv
