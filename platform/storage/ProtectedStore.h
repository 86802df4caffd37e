#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/KeyValueStore.h"

namespace qv {

// Values sealed with libsodium's secretbox under a key kept in a file readable only by the user
// (mode 0600) beside the data. It keeps a secret out of the plain store and out of backups of the
// database alone; it does not protect against someone who can read the user's files.
class ProtectedStore {
 public:
  ProtectedStore(KeyValueStore& store, std::filesystem::path keyFile);

  std::optional<std::string> get(const std::string& key) const;
  void set(const std::string& key, const std::string& value);
  void remove(const std::string& key) { store_.removeSecret(key); }
  bool available() const { return keyLoaded_; }

 private:
  bool loadOrCreateKey();

  KeyValueStore& store_;
  std::filesystem::path keyFile_;
  std::array<unsigned char, 32> key_{};
  bool keyLoaded_ = false;
};

}  // namespace qv
