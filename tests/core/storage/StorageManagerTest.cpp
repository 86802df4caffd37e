/*
 * Checks the key-value storage against real files in a temporary directory: which values survive
 * reopening, where the password is kept, and how a damaged database or an odd namespace is
 * handled. The data directory is a global setting, so the fixture points it at its own directory
 * before a manager is built and clears it afterwards. Several tests close one manager by ending an
 * inner scope and open another on the same files, so that the second reads what was stored.
 */
#include "core/storage/StorageManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "core/storage/ProductUtil.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace qv {
namespace {

class StorageManagerTest : public ::testing::Test {
 protected:
  StorageManagerTest() { DataDirectory::set(dir.path()); }
  ~StorageManagerTest() override { DataDirectory::set({}); }
  std::filesystem::path dbFile() const { return dir.path() / "quarvyn.sqlite"; }
  // Joins the main file and the log beside it, since recent writes may be in the log alone. A file
  // that does not exist adds nothing.
  std::string rawFileBytes() const {
    std::string all;
    for (const char* suffix : {"", "-wal"}) {
      std::ifstream in(dbFile().string() + suffix, std::ios::binary);
      all += std::string(std::istreambuf_iterator<char>(in), {});
    }
    return all;
  }
  test::TempDir dir;
};

TEST_F(StorageManagerTest, KeepsEveryKindOfValueAndTellsAbsentFromNull) {
  {
    StorageManager storage({.ns = "quarvyn"});
    EXPECT_EQ(storage.ns(), "quarvyn");
    EXPECT_FALSE(storage.hasVar("host"));
    EXPECT_FALSE(storage.getVar("host").has_value());
    storage.setVar("host", "eu1.example");
    // A stored null gives an optional that holds JSON null, while an absent key gives an empty
    // optional. Callers can tell the two apart after reopening too.
    storage.setVar("nothing", nullptr);
    storage.setVar("allowUIAnimations", false);
    storage.setVar("textureDownscale", 0.5);
    storage.setVar("list", Json::array({1, "a"}));
    EXPECT_TRUE(storage.hasVar("nothing"));
  }
  StorageManager reopened({.ns = "quarvyn"});
  EXPECT_EQ(reopened.getVar("host"), Json("eu1.example"));
  EXPECT_EQ(reopened.getVar("nothing"), Json(nullptr));
  EXPECT_EQ(reopened.getVar("allowUIAnimations"), Json(false));
  EXPECT_EQ(reopened.getVar("textureDownscale"), Json(0.5));
  EXPECT_EQ(reopened.getVar("list"), Json::array({1, "a"}));
}

TEST_F(StorageManagerTest, SetVarUnlessDefinedKeepsTruthyValuesOnly) {
  StorageManager storage({.ns = "quarvyn"});
  // A stored false exists for hasVar but does not count as defined, so the call below replaces it
  // with true. The object is truthy, so it is kept and the 5 is ignored; the return value is what
  // is in force afterwards.
  storage.setVar("flag", false);
  EXPECT_TRUE(storage.hasVar("flag"));
  EXPECT_EQ(storage.setVarUnlessDefined("flag", true), Json(true));
  Json object = {{"a", 1}};
  storage.setVar("obj", object);
  EXPECT_EQ(storage.setVarUnlessDefined("obj", 5), object);
  EXPECT_EQ(storage.setVarUnlessDefined("fresh", "x"), Json("x"));
}

TEST_F(StorageManagerTest, RemoveListLeavesOtherKeys) {
  StorageManager storage({.ns = "quarvyn"});
  storage.setKeyValue({{"user", "ann"}, {"pass", "secret"}, {"host", "h"}, {"language", "en"}});
  storage.removeList({"user", "pass"});
  EXPECT_FALSE(storage.hasVar("user"));
  EXPECT_FALSE(storage.hasVar("pass"));
  EXPECT_TRUE(storage.hasVar("host"));
  EXPECT_TRUE(storage.hasVar("language"));
}

TEST_F(StorageManagerTest, PasswordLivesOnlyInTheProtectedStore) {
  {
    StorageManager storage({.ns = "quarvyn"});
    storage.setVar("pass", "hunter2-very-secret");
    EXPECT_EQ(storage.getVar("pass"), Json("hunter2-very-secret"));
  }
  // Both files are searched as raw bytes after the manager is gone, so a plain copy left in either
  // of them would be found.
  EXPECT_EQ(rawFileBytes().find("hunter2-very-secret"), std::string::npos);
  KeyValueStore plain(dbFile());
  EXPECT_FALSE(plain.has("pass"));
  struct stat info {};
  ASSERT_EQ(::stat((dir.path() / "quarvyn.key").c_str(), &info), 0);
  // The mask keeps the permission bits, and 0600 lets only the owner read and write the key file.
  EXPECT_EQ(info.st_mode & 0777, 0600);
  StorageManager reopened({.ns = "quarvyn"});
  EXPECT_EQ(reopened.getVar("pass"), Json("hunter2-very-secret"));
}

TEST_F(StorageManagerTest, PlainPasswordFromAnOlderStoreIsMovedToTheProtectedStore) {
  {
    // Writes below the manager to get a plain row under the password's key. The scope closes this
    // store before the manager opens the file.
    KeyValueStore plain(dbFile());
    plain.set("pass", "old-plain");
  }
  StorageManager storage({.ns = "quarvyn"});
  EXPECT_TRUE(storage.hasVar("pass"));
  EXPECT_EQ(storage.getVar("pass"), Json("old-plain"));
  KeyValueStore plain(dbFile());
  EXPECT_FALSE(plain.has("pass"));
}

TEST_F(StorageManagerTest, DamagedDatabaseIsMovedAsideAndReplaced) {
  {
    std::ofstream junk(dbFile(), std::ios::binary);
    // These bytes lack the header a SQLite file starts with, so the file cannot be opened as a
    // database.
    junk << std::string(4096, 'x');
  }
  StorageManager storage({.ns = "quarvyn"});
  storage.setVar("host", "h");
  EXPECT_EQ(storage.getVar("host"), Json("h"));
  int asides = 0;
  // Matches by prefix because the rest of the name differs from run to run.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().find("quarvyn.sqlite.damaged-") == 0) ++asides;
  EXPECT_EQ(asides, 1);
}

TEST_F(StorageManagerTest, NamespacesCannotReachOutsideTheDirectory) {
  StorageManager storage({.ns = "../evil"});
  storage.setVar("a", 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "evil.sqlite"));
  // Dots and slashes are escaped as %2E and %2F, which leaves a single file name with no path
  // steps in it.
  EXPECT_EQ(DataDirectory::fileNameFor("../evil"), "%2E%2E%2Fevil");
  EXPECT_EQ(StorageManager().ns(), "default");
}

TEST_F(StorageManagerTest, ProductIdIsMadeOnceAndHasItsShape) {
  StorageManager storage({.ns = "quarvyn"});
  // An empty id counts as missing, so the first call makes one and stores it; the second must
  // return the same.
  storage.setVar("productID", "");
  std::string id = ProductUtil::productID(storage);
  EXPECT_EQ(ProductUtil::productID(storage), id);
  const std::regex shape("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
  EXPECT_TRUE(std::regex_match(id, shape)) << id;
  std::string a = ProductUtil::generateProductID(0x1234ABCD5678LL);
  std::string b = ProductUtil::generateProductID(0x1234ABCD5678LL);
  EXPECT_TRUE(std::regex_match(a, shape)) << a;
  // The last group starts at offset 24, and its first eight digits are the low 32 bits of the
  // argument: 0x1234ABCD5678 gives ABCD5678, and 0x1F is padded to 0000001F.
  EXPECT_EQ(a.substr(24, 8), "ABCD5678");
  EXPECT_EQ(a.substr(24, 8), b.substr(24, 8));
  EXPECT_EQ(ProductUtil::generateProductID(0x1F).substr(24, 8), "0000001F");
}

}  // namespace
}  // namespace qv
