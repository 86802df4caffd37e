// Settings survive an exit that forgets to let go of the store, and damaged files are kept aside
// with the player told once, never dropped without a word.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "core/storage/StorageManager.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StorageDamage.h"
#include "platform/storage/WalFile.h"
#include "support/TempDir.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged; a missing file reads as an empty string.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream is closed at the end of the statement, so the bytes are written out when
// the function returns.
void writeAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Counts damage notices in told and looks up the files kept aside. The notice hook and the data
// directory are global, so both are put back when a test ends; the hook captures the fixture and
// must not stay behind.
class StoredSettingsDamageTest : public ::testing::Test {
 protected:
  StoredSettingsDamageTest() {
    // The reset comes before the hook is registered. Tests that reset again between cases register
    // the hook again as well.
    StorageDamage::resetForTesting();
    StorageDamage::onNotice([this] { ++told; });
    DataDirectory::set(dir.path());
  }
  ~StoredSettingsDamageTest() override {
    DataDirectory::set({});
    StorageDamage::resetForTesting();
  }
  fs::path dbFile() const { return dir.path() / "quarvyn.sqlite"; }
  fs::path logFile() const { return WalFile::of(dbFile()); }
  // The files kept aside, by the suffix after the time stamp ("" for the main file, "-wal").
  std::vector<std::string> keptAside() const {
    std::vector<std::string> suffixes;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      std::string name = entry.path().filename().string();
      if (name.rfind("quarvyn.sqlite.damaged-", 0) != 0) continue;
      // The search starts behind the prefix, which contains a dash of its own. A name that ends
      // with the stamp gives "", and one that ends with the stamp and "-wal" gives "-wal".
      auto dash = name.find('-', std::string("quarvyn.sqlite.damaged-").size());
      suffixes.push_back(dash == std::string::npos ? "" : name.substr(dash));
    }
    // Directory order is unspecified, so the list is sorted to be comparable.
    std::sort(suffixes.begin(), suffixes.end());
    return suffixes;
  }
  fs::path keptAs(const std::string& suffix) const {  // a non-empty suffix
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      std::string name = entry.path().filename().string();
      // The size test comes first so that the subtraction for the compare position cannot wrap.
      // With no match the result is an empty path.
      if (name.rfind("quarvyn.sqlite.damaged-", 0) == 0 && name.size() >= suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return entry.path();
    }
    return {};
  }

  test::TempDir dir;
  int told = 0;
};

TEST_F(StoredSettingsDamageTest, AnExitWhileAHolderKeepsTheStoreStillPutsTheSettingsInTheMainFile) {
  // Held until the test ends, so the manager's destructor cannot be what moves the settings into
  // the main file.
  auto leaked = std::make_shared<StorageManager>(StorageManager::Config{.ns = "quarvyn"});
  leaked->setVar("host", "eu1.example");
  leaked->setVar("sound", 0.5);
  EXPECT_GT(fs::file_size(logFile()), 0u);  // so far only in the log
  KeyValueStore::closeAll();                // what every exit path runs
  // A log that is gone and a log of zero bytes both count as emptied.
  EXPECT_FALSE(fs::exists(logFile()) && fs::file_size(logFile()) > 0);

  writeAll(logFile(), std::string(4096, 'x'));  // the log damaged afterwards
  StorageManager reopened({.ns = "quarvyn"});
  EXPECT_EQ(reopened.getVar("host"), Json("eu1.example"));
  EXPECT_EQ(reopened.getVar("sound"), Json(0.5));
  // Damage to the log alone still sets both files aside, and the settings come back from the main
  // file.
  EXPECT_EQ(keptAside(), (std::vector<std::string>{"", "-wal"}));
  EXPECT_EQ(told, 1);
}

TEST_F(StoredSettingsDamageTest, SettingsOnlyInADamagedLogAreKeptAsideAndThePlayerToldOnce) {
  struct Damage {
    const char* name;
    void (*apply)(const fs::path& db, const fs::path& log);
  };
  // Each case spoils the files in one way: the log's header, its content, its length, or the main
  // file. The lambdas capture nothing, so they convert to plain function pointers.
  const Damage damages[] = {
      {"log header overwritten",
       [](const fs::path&, const fs::path& log) {
         std::string bytes = readAll(log);
         // A SQLite log begins with a 32-byte header, which is replaced whole here while the
         // frames after it stay intact.
         bytes.replace(0, 32, std::string(32, 'x'));
         writeAll(log, bytes);
       }},
      {"a byte of a logged page changed",
       [](const fs::path&, const fs::path& log) {
         std::string bytes = readAll(log);
         // Skips the 32-byte log header and the 24-byte frame header, so byte 100 of the first
         // logged page changes. An exclusive-or with a non-zero value is certain to alter it, and
         // the frame's checksum no longer fits.
         bytes[32 + 24 + 100] ^= 0x5a;
         writeAll(log, bytes);
       }},
      {"log cut inside a frame",
       [](const fs::path&, const fs::path& log) { fs::resize_file(log, fs::file_size(log) - 100); }},
      {"main file cut to 0 bytes", [](const fs::path& db, const fs::path&) { fs::resize_file(db, 0); }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Filled while the manager is still open, because closing the store moves the log into the
    // main file and would leave nothing in the log to damage.
    test::TempDir crashed;
    {
      StorageManager storage({.ns = "quarvyn"});
      storage.setVar("host", "eu1.example");
      // The files as a crash leaves them: the settings only in the log.
      for (const char* suffix : {"", "-wal"})
        fs::copy_file(dbFile().string() + suffix, crashed.path() / (std::string("quarvyn.sqlite") + suffix));
    }
    // Replaces the whole directory, so files set aside in the previous case are not counted in
    // this one.
    fs::remove_all(dir.path());
    fs::copy(crashed.path(), dir.path());
    damage.apply(dbFile(), logFile());
    // Taken after the damage, to show later that the log was kept byte for byte as it was found.
    std::string damagedLog = readAll(logFile());
    StorageDamage::resetForTesting();
    told = 0;
    StorageDamage::onNotice([this] { ++told; });

    testing::internal::CaptureStderr();
    StorageManager reopened({.ns = "quarvyn"});
    reopened.getVar("host");
    // A second manager on the same store must cause neither another notice nor another pair of
    // files.
    StorageManager again({.ns = "quarvyn"});
    std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(told, 1);
    EXPECT_NE(log.find("local storage: quarvyn.sqlite"), std::string::npos) << log;  // not verbose
    EXPECT_EQ(keptAside(), (std::vector<std::string>{"", "-wal"}));
    EXPECT_EQ(readAll(keptAs("-wal")), damagedLog);
    reopened.setVar("host", "eu2.example");  // and the store goes on working
    // Reads through the other manager, so both must be working on the same replacement database.
    EXPECT_EQ(again.getVar("host"), Json("eu2.example"));
  }
}

TEST_F(StoredSettingsDamageTest, AKeyFileMissingOrWrongDropsTheSavedPasswordAndItsSealedRow) {
  struct KeyDamage {
    const char* name;
    void (*apply)(const fs::path& key);
  };
  const KeyDamage damages[] = {
      {"missing", [](const fs::path& key) { fs::remove(key); }},
      {"another key", [](const fs::path& key) { writeAll(key, std::string(32, 'k')); }},
      {"cut short", [](const fs::path& key) { fs::resize_file(key, 7); }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Clears the key file as well as the database, so each case starts with a new key.
    fs::remove_all(dir.path());
    {
      StorageManager storage({.ns = "quarvyn"});
      storage.setVar("pass", "s3cret");
      // A plain value for contrast: it does not depend on the key and must outlive its loss.
      storage.setVar("user", "ann");
    }
    damage.apply(dir.path() / "quarvyn.key");
    StorageDamage::resetForTesting();
    told = 0;
    StorageDamage::onNotice([this] { ++told; });

    StorageManager reopened({.ns = "quarvyn"});
    EXPECT_FALSE(reopened.getVar("pass").has_value());
    EXPECT_FALSE(reopened.hasVar("pass"));
    EXPECT_EQ(reopened.getVar("user"), Json("ann"));
    EXPECT_EQ(told, 1);
    // The row that can no longer be opened is removed, not merely hidden from getVar.
    EXPECT_FALSE(KeyValueStore(dbFile()).hasSecrets());
    reopened.setVar("pass", "new");  // a new password is kept under the key in place now
    EXPECT_EQ(reopened.getVar("pass"), Json("new"));
  }
}

TEST_F(StoredSettingsDamageTest, NothingIsToldForAFreshOrAnIntactStore) {
  {
    StorageManager storage({.ns = "quarvyn"});
    storage.setVar("pass", "s3cret");
  }
  // The first manager found no files and this one finds sound ones; neither may raise a notice or
  // set anything aside.
  StorageManager reopened({.ns = "quarvyn"});
  EXPECT_EQ(reopened.getVar("pass"), Json("s3cret"));
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(keptAside().empty());
}

}  // namespace
}  // namespace qv
