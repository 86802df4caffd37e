#include <gtest/gtest.h>

#include <algorithm>

#include "MarketFixture.h"
#include "core/store/RpcStore.h"
#include "market/store/MarketCardStoreFilter.h"

namespace qv {
namespace {

constexpr const char* kCards = "market.card:getCards";

// A hero's single-card list on the virtual clock: whatever happens while a load runs (or while
// its reply's pictures load), the list shown at the end is the last hero's, asked for once more
// at most, and no earlier answer or failure reaches the grid.
class MarketCardStoreTest : public test::MarketTest {
 protected:
  void make() {
    RpcStore::Config config;
    config.action = kCards;
    config.latestWins = true;
    config.filter = std::make_shared<MarketCardStoreFilter>(MarketCardStoreFilter::Config{
        .loadMore = [this](std::vector<std::string> paths, std::function<void()> done) {
          pictures.insert(pictures.end(), paths.begin(), paths.end());
          picturesDone = std::move(done);
        }});
    store = std::make_shared<RpcStore>(config);
    for (auto type : {StoreEvent::ON_DATA_RECEIVE, StoreEvent::ON_DATA_ERROR})
      listening.push_back(store->on(type, [this](StoreEvent& event) { heard.push_back(event.type()); }));
  }
  ~MarketCardStoreTest() override {
    if (store) store->destroy();
  }
  std::vector<Sent> sentCards() { return sentOf(kCards); }
  void answer(std::size_t call, bool success, int heroId) {
    reply(sentCards().at(call), success, success ? Json::array({cardRow(heroId)}) : Json());
  }
  void finishPictures() {
    if (auto done = std::exchange(picturesDone, nullptr)) done();
    advanceMs(0);
  }

  std::shared_ptr<RpcStore> store;
  std::vector<std::string> pictures;
  std::function<void()> picturesDone;
  std::vector<std::string> heard;
  std::vector<Subscription> listening;
};

TEST_F(MarketCardStoreTest, TheLastHeroAskedForIsTheOneWhoseCardsAreShown) {
  // Each step: 'L' loads for the hero, 'R'/'F' answers the oldest unanswered call for its hero
  // with success or failure, 'P' lets the pictures of the last answer finish.
  struct Case {
    const char* name;
    std::vector<std::pair<char, int>> steps;
    std::vector<int> sentHeroes;  // the heroId of every call sent, in order
    int shownHero;                // the card id of the list kept (the answer carries the hero's id)
  };
  const Case cases[] = {
      {"the hero changed during a load", {{'L', 1}, {'L', 2}, {'R', 1}, {'R', 2}, {'P', 0}}, {1, 2}, 2},
      {"changed twice", {{'L', 1}, {'L', 2}, {'L', 3}, {'R', 1}, {'R', 3}, {'P', 0}}, {1, 3}, 3},
      {"the running reply fails", {{'L', 1}, {'L', 2}, {'F', 1}, {'R', 2}, {'P', 0}}, {1, 2}, 2},
      {"changed while the pictures load",
       {{'L', 1}, {'R', 1}, {'L', 2}, {'P', 0}, {'R', 2}, {'P', 0}},
       {1, 2},
       2},
      {"the same hero again", {{'L', 1}, {'L', 1}, {'R', 1}, {'P', 0}}, {1}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CatalogTest::calls.log.clear();
    heard.clear();
    make();
    std::size_t answered = 0;
    for (auto [step, heroId] : c.steps) {
      advanceMs(300);
      if (step == 'L') store->load({{"heroId", heroId}});
      if (step == 'R' || step == 'F') answer(answered++, step == 'R', heroId);
      if (step == 'P') finishPictures();
    }
    std::vector<int> sent;
    for (const auto& call : sentCards()) sent.push_back(call.data.value("heroId", 0));
    EXPECT_EQ(sent, c.sentHeroes);
    EXPECT_EQ(heard, std::vector<std::string>{"onDataReceive"}) << "one list, no stale answer or failure";
    ASSERT_EQ(store->length(), 1);
    EXPECT_EQ(store->getData()[0]["card_id"], c.shownHero);
    EXPECT_FALSE(store->loading());
    EXPECT_FALSE(store->loadQueued());
    store->destroy();
  }
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), "/art/fireball.jpg"), pictures.end())
      << "the filter waits for the cards' pictures";
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(MarketCardStoreTest, AListLongerThanTheMarketShowsIsCutAndOnlyAssetPicturesAreAskedFor) {
  make();
  store->load({{"heroId", 1}});
  Json rows = Json::array();
  for (int i = 0; i < 300; ++i) rows.push_back(cardRow(i));
  rows[0]["cardData"]["image"] = "https://elsewhere.example/steal.png";
  rows[1] = "not a row";
  reply(sentCards().at(0), true, rows);
  finishPictures();
  EXPECT_EQ(store->length(), int(MarketRowsFilter::kMostRows));
  EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "https://elsewhere.example/steal.png"), 0)
      << "a web address never reaches the image library";
}

}  // namespace
}  // namespace qv
