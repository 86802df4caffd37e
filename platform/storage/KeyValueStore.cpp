/*
 * Keeps settings and sealed secrets in two tables of one SQLite file. The constructor first copies
 * aside a damaged log, then opens and checks the file, and replaces it when that fails. Each read
 * or write prepares its own short-lived Statement, which is empty when there is no database, so a
 * closed store reads as empty and its writes fail. Open stores are listed in a shared set so that
 * closeAll() can fold in their logs at exit.
 */
#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/StorageDamage.h"
#include "platform/storage/WalFile.h"

namespace qv {

namespace {

// One prepared statement, finalized on scope exit.
class Statement {
 public:
  // A failed prepare leaves the statement null, which the bool test reports and sqlite3_finalize
  // accepts.
  Statement(sqlite3* db, const char* sql) {
    if (db) sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  explicit operator bool() const { return stmt_ != nullptr; }
  Statement& bind(int index, const std::string& text) {
    // The length is passed, so the text needs no terminator, and SQLITE_TRANSIENT makes SQLite
    // copy it, so the caller's buffer may go at once.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& bind(int index, const std::vector<unsigned char>& blob) {
    sqlite3_bind_blob(stmt_, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // The null test lets keys() and hasSecrets() call this without checking the statement first.
  bool row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
  bool run() {
    if (!stmt_) return false;
    int rc = sqlite3_step(stmt_);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
  }
  std::string text(int column) const {
    auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The text is fetched before its length, because fetching may convert the value. It is copied,
    // since SQLite's pointer lasts only until the next step or finalize.
    return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
  }
  std::vector<unsigned char> blob(int column) const {
    auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
    return data ? std::vector<unsigned char>(data, data + sqlite3_column_bytes(stmt_, column))
                : std::vector<unsigned char>();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Run on every open, so each table is made only if it does not exist.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS vars (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS secrets (key TEXT PRIMARY KEY NOT NULL, sealed BLOB NOT NULL);";

// The set owns nothing: a store enters in its constructor and leaves in close(), so no pointer
// outlives its store.
std::set<KeyValueStore*>& openStores() {
  static std::set<KeyValueStore*> stores;
  // Registered after the set exists, so it runs before the set goes: std::exit closes them too.
  static const bool closedAtExit = std::atexit([] { KeyValueStore::closeAll(); }) == 0;
  (void)closedAtExit;
  return stores;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  keepDamagedLog();
  // This must follow keepDamagedLog(), since opening may already discard what that call has to
  // copy.
  if (!open()) moveAsideAndReopen();
  // What the last run left in the log goes into the main file now that it has been read.
  exec("PRAGMA wal_checkpoint(TRUNCATE)");
  openStores().insert(this);
}

KeyValueStore::~KeyValueStore() {
  close();
}

void KeyValueStore::close() {
  // Erasing a store that has left already does nothing, so the destructor may follow closeAll().
  openStores().erase(this);
  if (!db_) return;
  exec("PRAGMA wal_checkpoint(TRUNCATE)");
  sqlite3_close(db_);
  db_ = nullptr;
}

void KeyValueStore::closeAll() {
  // The loop runs over a copy, because each close() erases its store from the shared set and would
  // invalidate the iterator.
  auto stores = openStores();
  for (KeyValueStore* store : stores) store->close();
}

bool KeyValueStore::exec(const char* sql) const {
  return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Returns true only when the file opened, passed the check and has its tables. On false the handle
// may still be set; moveAsideAndReopen(), another open() or close() releases it.
bool KeyValueStore::open() {
  sqlite3_close(db_);
  db_ = nullptr;
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return false;
  // A lock held by another connection is waited for up to 2 seconds before a statement fails.
  sqlite3_busy_timeout(db_, 2000);
  // quick_check reads every page: a damaged or foreign file fails here rather than on a later read.
  {
    // The inner scope finalizes this statement before the journal mode is set, as SQLite cannot
    // switch to WAL while another statement is active.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.row() || check.text(0) != "ok") return false;
  }
  // With FULL, each commit also syncs the log to disk, so a stored value survives a power cut as
  // well as a crash.
  return exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=FULL") && exec(kSchema);
}

void KeyValueStore::keepDamagedLog() {
  // The database drops a damaged log's writes, and deletes a log beside an empty main file,
  // without a word: both are kept before it opens them.
  std::error_code error;
  // A main file that does not exist is simply a new store; only one that exists with 0 bytes
  // counts as cut.
  bool mainCut = std::filesystem::exists(file_, error) && std::filesystem::file_size(file_, error) == 0;
  bool logDamaged = WalFile::check(WalFile::of(file_)) == WalFile::State::Damaged;
  if (!mainCut && !logDamaged) return;
  // Copied, not moved: open() still has to read what it can from the originals.
  keepAside(false);
  StorageDamage::report(file_.filename().string() +
                        (logDamaged ? " has a damaged log" : " was cut to 0 bytes") + "; kept as " +
                        movedAside_.filename().string() + ", what could be read is used");
}

// Keeps the main file and its two companions under one stamped name. For "a.db" and stamp 1700 the
// log becomes "a.db.damaged-1700-wal"; the suffix stays last so that SQLite still matches the kept
// log to its database.
void KeyValueStore::keepAside(bool move) {
  auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  movedAside_ = file_;
  movedAside_ += ".damaged-" + std::to_string(stamp);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path side = file_;
    side += suffix;
    std::filesystem::path sideAside = movedAside_;
    sideAside += suffix;
    std::error_code ignored;
    // A companion file is often absent, and one that fails to copy or move does not stop the
    // others.
    if (!std::filesystem::exists(side, ignored)) continue;
    if (move)
      std::filesystem::rename(side, sideAside, ignored);
    else
      std::filesystem::copy_file(side, sideAside, std::filesystem::copy_options::overwrite_existing, ignored);
  }
}

void KeyValueStore::moveAsideAndReopen() {
  // The handle is closed before the files are renamed, or it would go on using the moved ones.
  sqlite3_close(db_);
  db_ = nullptr;
  keepAside(true);
  StorageDamage::report(file_.filename().string() + " could not be read; kept as " +
                        movedAside_.filename().string() + " and started empty");
  // A second failure is only logged: the store then stays usable, but reads find nothing and
  // writes are lost.
  if (!open())
    Log::error("local storage " + file_.filename().string() +
               " cannot be created; settings will not be kept");
}

bool KeyValueStore::has(const std::string& key) const {
  Statement query(db_, "SELECT 1 FROM vars WHERE key = ?");
  // Looks for the row only, so this can be true for a key whose text get() cannot parse.
  return query && query.bind(1, key).row();
}

std::optional<Json> KeyValueStore::get(const std::string& key) const {
  Statement query(db_, "SELECT value FROM vars WHERE key = ?");
  if (!query || !query.bind(1, key).row()) return std::nullopt;
  // Parsing runs without exceptions, and text that is not valid JSON is treated like a key that is
  // not there.
  Json value = Json::parse(query.text(0), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

void KeyValueStore::set(const std::string& key, const Json& value) {
  Statement write(
      db_,
      "INSERT INTO vars (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  // The insert turns into an update when the key exists. The caller is not told of a failure,
  // which goes to the log only.
  if (!write || !write.bind(1, key).bind(2, value.dump()).run())
    Log::error("local storage: cannot write " + key);
}

void KeyValueStore::remove(const std::string& key) {
  Statement erase(db_, "DELETE FROM vars WHERE key = ?");
  if (erase) erase.bind(1, key).run();
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> result;
  // Keys come in byte order, so "B" is listed before "a".
  Statement query(db_, "SELECT key FROM vars ORDER BY key");
  while (query.row()) result.push_back(query.text(0));
  return result;
}

std::optional<std::vector<unsigned char>> KeyValueStore::getSecret(const std::string& key) const {
  Statement query(db_, "SELECT sealed FROM secrets WHERE key = ?");
  if (!query || !query.bind(1, key).row()) return std::nullopt;
  return query.blob(0);
}

void KeyValueStore::setSecret(const std::string& key, const std::vector<unsigned char>& sealed) {
  Statement write(db_,
                  "INSERT INTO secrets (key, sealed) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET sealed = "
                  "excluded.sealed");
  // Unlike set(), the message leaves out the key, so the log does not show which secret was
  // involved.
  if (!write || !write.bind(1, key).bind(2, sealed).run())
    Log::error("local storage: cannot write a protected value");
}

void KeyValueStore::removeSecret(const std::string& key) {
  Statement erase(db_, "DELETE FROM secrets WHERE key = ?");
  if (erase) erase.bind(1, key).run();
}

bool KeyValueStore::hasSecrets() const {
  Statement query(db_, "SELECT 1 FROM secrets LIMIT 1");
  return query.row();
}

void KeyValueStore::removeAllSecrets() {
  // ProtectedStore calls this when it makes a new key, as rows sealed under the old one are
  // useless by then.
  exec("DELETE FROM secrets");
}

}  // namespace qv
