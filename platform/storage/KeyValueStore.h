#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Json.h"

struct sqlite3;

namespace qv {

// A persistent map of text keys to JSON values in one SQLite file. Every write is its own
// transaction, so a crash or kill loses nothing already stored. A file that cannot be opened as a
// database is reported once, moved aside (kept) and replaced by an empty one; a damaged
// write-ahead log, or a main file cut to nothing, is copied aside before the database reads what
// it can. Either is a StorageDamage. Secrets live in a separate table written only through the
// protected store.
class KeyValueStore {
 public:
  explicit KeyValueStore(std::filesystem::path file);
  ~KeyValueStore();
  // Folds the write-ahead log into the main file and closes it; later calls do nothing.
  void close();
  // Closes every store still open: the exit paths call it, so that settings never live only in
  // a log while a holder forgets to let go of its store.
  static void closeAll();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool has(const std::string& key) const;
  std::optional<Json> get(const std::string& key) const;
  void set(const std::string& key, const Json& value);
  void remove(const std::string& key);
  std::vector<std::string> keys() const;

  // Raw rows of the secret table, used by ProtectedStore.
  std::optional<std::vector<unsigned char>> getSecret(const std::string& key) const;
  void setSecret(const std::string& key, const std::vector<unsigned char>& sealed);
  void removeSecret(const std::string& key);
  void removeAllSecrets();
  bool hasSecrets() const;

  const std::filesystem::path& file() const { return file_; }
  // Where a damaged file was moved to when it was replaced; empty when none was.
  const std::filesystem::path& movedAside() const { return movedAside_; }

 private:
  bool open();
  void keepDamagedLog();
  void keepAside(bool move);
  void moveAsideAndReopen();
  bool exec(const char* sql) const;

  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  sqlite3* db_ = nullptr;
};

}  // namespace qv
