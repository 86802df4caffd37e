/*
 * Loads named sets of reference data through a fake HTTP client and reads them back by set and
 * key. A test starts a load, supplies the answer for a URL and then advances the virtual loop,
 * which is when the completion callback may run. Completion waits for every load in flight, and a
 * failed file counts as finished.
 */
#include "core/data/DataRepository.h"

#include <gtest/gtest.h>

#include "core/net/UiHooks.h"
#include "support/VirtualLoopTest.h"
#include "support/net/FakeHttpClient.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class DataRepositoryTest : public test::VirtualLoopTest {
 protected:
  DataRepositoryTest() {
    UiHooks::install({.warn = [this](const std::string& m) { warnings.push_back(m); }});
  }
  // The warn hook captures this fixture, so it must be removed before the fixture goes away.
  ~DataRepositoryTest() override { UiHooks::resetForTesting(); }
  std::shared_ptr<test::FakeHttpClient> http = std::make_shared<test::FakeHttpClient>(loop());
  std::shared_ptr<DataRepository> repo = DataRepository::create({.http = http, .host = "game.test"});
  std::vector<std::string> warnings;
};

TEST_F(DataRepositoryTest, ListOfFilesCompletesWhenTheLaterFileHasFinished) {
  int done = 0;
  repo->loadMultiple({{"attribute_effects", "/attribute-effects.json"}, {"icons", "/icons.json"}},
                     Callback([&] { ++done; }));
  // The URL is built from the configured host and the file's path: game.test and
  // /attribute-effects.json.
  http->answer("http://game.test/attribute-effects.json", R"({"heal_hp": {"side": "hero"}})");
  loop().advance(10ms);
  EXPECT_EQ(done, 0);
  http->answer("http://game.test/icons.json", R"({"icon_order": ["a", "b"]})");
  loop().advance(10ms);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(repo->getData("icons", "icon_order"), Json::array({"a", "b"}));
  EXPECT_EQ(repo->getData("attribute_effects", "heal_hp")["side"], "hero");
  // A missing key and an unknown set both read as null, with no error raised.
  EXPECT_TRUE(repo->getData("attribute_effects", "missing").is_null());
  EXPECT_TRUE(repo->getData("nothing").is_null());
}

TEST_F(DataRepositoryTest, FailedFileStillFinishesItsLoad) {
  http->failWith("http://game.test/a.json", "refused");
  int done = 0;
  repo->loadFile("a", "/a.json", Callback([&] { ++done; }));
  loop().advance(10ms);
  EXPECT_EQ(done, 1);
  // The callback alone doesn't prove success; a caller has to ask whether the data is there.
  EXPECT_FALSE(repo->hasData("a"));
  EXPECT_EQ(repo->loading(), 0);
}

TEST_F(DataRepositoryTest, OverlappingLoadsShareTheCompletion) {
  int first = 0, second = 0;
  repo->loadFile("a", "/a.json", Callback([&] { ++first; }));
  repo->loadFile("b", "/b.json", Callback([&] { ++second; }));
  http->answer("http://game.test/a.json", "[1]");
  loop().advance(10ms);
  EXPECT_EQ(first + second, 0) << "a callback waits for every load in flight";
  http->answer("http://game.test/b.json", "[2]");
  loop().advance(10ms);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(DataRepositoryTest, ItemsByTextKeys) {
  repo->setDataItem("s", 7, "seven");
  repo->setDataItem("s", 0, "zero");
  repo->setDataItem("s", "", "empty");
  // Number keys are stored as text, so 7 becomes "7". The keys 0 and "" are ignored, which leaves
  // one item.
  EXPECT_EQ(repo->getData("s"), (Json{{"7", "seven"}}));
  // Removal has three results: true when the item was there, false when it was already gone, and
  // null for the ignored key 0.
  EXPECT_EQ(repo->removeDataItem("s", 7), Json(true));
  EXPECT_EQ(repo->removeDataItem("s", 7), Json(false));
  EXPECT_TRUE(repo->removeDataItem("s", 0).is_null());
  EXPECT_EQ(DataRepository::referenceSets().size(), 6u);
}

}  // namespace
}  // namespace qv
